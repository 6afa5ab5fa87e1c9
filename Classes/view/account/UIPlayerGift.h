#pragma once

#include "Classes/logic/model/Player.h"
#include "Classes/view/account/UIPlayerInfoBase.h"
#include "Classes/view/base/PagedList.h"

/// The gifts that a player has received. Mine can be watched again and returned; another player can be sent one.
class UIPlayerGift : public UIScreen<UIPlayerGift, UIPlayerInfoBase> {
public:
    explicit UIPlayerGift(Whose whose = Whose::Mine)
        : UIScreen("Cubehall/PlayerGift.csb", PanelId::PlayerGift, whose) {}

    /// Whose gifts were shown last: Back from the shop returns to them.
    [[nodiscard]] static Whose getLastShown() { return s_lastShown; }

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] bool requestPage(int held) const;
    /// A gift that the catalogue lacks gets a blank row, so that rows and gifts keep the same numbers.
    void addGiftItem(const Player::Gift& gift);
    [[nodiscard]] static std::string getSendTime(const Player::Gift& gift);

    void onTouchListItem(const ui::Widget& row, ui::TouchPhase phase, int64_t giftId);
    void onBtnReturnFavor(const Player::Gift& gift);
    void onMsgBoxReturnGift(MsgBoxResult result, const Player::Gift& gift);
    void onBtnBuyGift();

    void onEventGiftListUpdate();
    void onEventSendGift();

    static inline Whose s_lastShown = Whose::Mine;

    ui::ListView* m_list = nullptr;
    RefPtr<ui::Widget> m_rowTemplate;
    PagedList m_pages;
    /// Whose gifts the rows are.
    int64_t m_listedId = 0;
};
