#pragma once

#include "Classes/view/base/UIBase.h"

/// Takes a stake and a player's name, and invites that player to a turn-based match.
class UISearchUser : public UIScreen<UISearchUser> {
public:
    /// The stake of the chip that leaves the choice to chance.
    static constexpr int kAnyBet = -1;

    explicit UISearchUser(std::string presetName = {}, PanelId panelID = PanelId::SearchUser);

    virtual void onBtnSearch(Ref* sender);
    virtual void onBtnCancel(Ref* sender);

    /// A small stake that the player can afford.
    [[nodiscard]] static int getRandomBet();

    void onEnterTransitionDidFinish() override;

protected:
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] int getSelectedBet() const { return m_selectedBet; }
    /// Offers the shop to a player who cannot.
    [[nodiscard]] bool checkCanPay(int bet);
    void onMsgBoxLackMoney(MsgBoxResult result);
    /// Puts Cancel and Search below a panel.
    void placeButtonsUnder(const ui::Widget& panel);

private:
    static constexpr int kFirstBet = 100;

    void onLocalize() override;
    void onImgSelectBet(const ui::Widget& chip, int bet);
    void onEventStartGame(const StartGameEvent& event);
    void trackStart() const;

    ui::EditBox* m_nameBox = nullptr;
    int m_selectedBet = kFirstBet;
    std::string m_presetName;
};
