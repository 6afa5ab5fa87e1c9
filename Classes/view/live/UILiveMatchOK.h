#pragma once

#include "Classes/view/base/SpinImage.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/board/StakeTable.h"

/// The way from a bet to the live board: it waits for the opponent, puts both stakes into the pot and enters the match.
class UILiveMatchOK : public UIScreen<UILiveMatchOK> {
public:
    enum class Mode {
        Found,       ///< A random opponent was waiting already.
        Searching,   ///< A random opponent has yet to come.
        Challenging, ///< A friend has yet to answer.
        Challenged,  ///< The player has accepted a friend's challenge, and the match's data is here.
    };

    /// Whom the dialog waits for, and at what stakes: `pairing` holds as much as is known in that mode.
    struct OpponentInfo {
        Mode mode = Mode::Found;
        LivePairing pairing;
    };

    UILiveMatchOK() : UIScreen("Cubehall/LiveMatchOK.csb") {}

    /// Comes before the dialog is shown.
    void setOpponent(const OpponentInfo& opponent) {
        m_mode = opponent.mode;
        m_pairing = opponent.pairing;
    }

    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

private:
    /// Once it is settled, the match has been paid for and will be entered.
    enum class Stage { Waiting, Settled, Closing };

    void onLocalize() override;
    bool doInit() override;

    [[nodiscard]] bool isRandom() const { return m_mode == Mode::Found || m_mode == Mode::Searching; }
    [[nodiscard]] bool isWaiting() const { return m_stage == Stage::Waiting; }
    void showStakes();

    // Waiting
    void startWaiting();
    void stopWaiting();
    void checkMatchResult();
    void delayShowCancel() { m_cancel->setVisible(true); }
    void onMatchTimeout();
    void onMsgBoxTimeout();
    void onBtnCancel();
    void requestCancel() const;
    void onEventLiveMatchCancel();

    // The opponent is known
    void onEventLiveMatchMeResult(const LiveMatchMeResultEvent& event);
    void onEventLiveMatchMeOK(const LiveMatchMeOKEvent& event);
    void onEventLiveMatchFriendOK(const LiveMatchFriendReply& event);
    void settle();
    void onRandomMatchOK();
    void onSpinImageStop() { startUIAnim(); }

    // Into the match
    void revealStakes();
    void startUIAnim();
    void startGoldAnim();
    void startGame();
    void requestMatchData();
    void periodEnterGame();
    void onEventLiveMatchStartGame();
    void openBoard();

    void closeSoon();
    void close();

    Mode m_mode = Mode::Found;
    LivePairing m_pairing;
    Stage m_stage = Stage::Waiting;
    float m_waitTimeLeft = 0;
    int m_enterAttempts = 0;

    StakeTable m_table;
    ui::Widget* m_versus = nullptr;
    ui::Widget* m_entryFee = nullptr;
    ui::Widget* m_countDown = nullptr;
    ui::Widget* m_cancel = nullptr;
    RefPtr<SpinImage> m_reel = SpinImage::create();
};
