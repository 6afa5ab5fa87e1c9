#pragma once

#include "Classes/view/base/UIBase.h"

/// The choice of a live match's bet. It asks the server for the match and hosts the dialog that waits for it.
class UILiveSelectBet : public UIScreen<UILiveSelectBet> {
public:
    /// `rival` is the friend or former opponent to challenge; without one, anybody will do.
    explicit UILiveSelectBet(Opponent rival = {})
        : UIScreen("Cubehall/LiveSelectBet.csb", PanelId::LiveSelectBet), m_rival(std::move(rival)) {}

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref* sender) override;

    /// The matchmaking dialog is open. It hears the live events after this screen, which leaves them to it.
    [[nodiscard]] bool isMatching() const;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] ui::Widget& getButton(std::string_view name) const { return get("ImageView_Back").get(name); }
    [[nodiscard]] bool hasRival() const { return m_rival.id > 0; }

    void onBtnSelect(int bet);
    void onMsgBoxLackMoney(MsgBoxResult result);
    void onEventLiveMatchMeResult(const LiveMatchMeResultEvent& event);
    void onEventLiveMatchFriendStart();
    void onEventLiveMatchFriendFailed(const LiveMatchFriendReply& event);
    void onEventLiveMatchStartGame();

    Opponent m_rival;
    int m_selectedBet = kAllInBet;
};
