#pragma once

#include "Classes/view/base/UIBase.h"

struct GiftConfigItem;

/// The catalogue of gifts. The chosen one goes to the current match's opponent, or else to the player being viewed.
class UIGiftShop : public UIScreen<UIGiftShop> {
public:
    UIGiftShop() : UIScreen("Cubehall/GiftShop.csb") { m_isPlaying = true; }

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref*) override { playActionByID(*this, Preset::FlyOut); }

private:
    void onLocalize() override;
    bool doInit() override;

    void addGiftItem(const GiftConfigItem& gift);
    void onListItemSelected(ui::ListView* sender, ui::ListView::Selection event);
    void showSelectedRowAs(const std::string& picture);
    /// Null while no row is selected.
    [[nodiscard]] const GiftConfigItem* getSelectedGift() const;
    void onBtnBuy();
    void onMsgBoxBuyGift(MsgBoxResult result);
    void onEventSendGift() { removeFromParent(); }

    ui::ListView* m_list = nullptr;
    ui::Widget* m_buyButton = nullptr;
    /// Entry i belongs to row i.
    std::vector<int64_t> m_giftIds;
    int m_selectedIndex = ui::ListView::kNoItem;
};
