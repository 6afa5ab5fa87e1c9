#pragma once

#include "Classes/logic/Screens.h"
#include "Classes/view/base/UIBase.h"
#include "framework/platform/shop/ShopMan.h"

/// Sells diamonds and gold through a payment channel, a tab for each.
class UIShop : public UIScreen<UIShop> {
public:
    /// Without a channel the shelves are empty.
    explicit UIShop(qel::ShopMan* shopMan = nullptr, ShopTab tab = ShopTab::Diamonds);

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref*) override { goBack(Transition::FadeThroughBlack); }

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    void onBtnTab(ui::Widget* tapped);
    void onBtnBuy(const qel::ShopMan::ProductPtr& product) { m_shopMan->buyProduct(product); }
    void onBoughtProduct();

    /// The tab has changed: the two headers trade their looks.
    void swapHeaders();
    void slideToTab();
    void updateAdFree();
    void updateShopItems(ui::ListView& list);
    void showProduct(ui::Widget& cell, const qel::ShopMan::ProductPtr& product);
    /// The first purchase of a product gives twice its quantity.
    static void updateFirstDouble(ui::Widget& cell, const qel::ShopProduct& product);

    qel::ShopMan* m_shopMan;
    ShopTab m_tab;
    bool m_isChangingTab = false;
    ui::ListView* m_list = nullptr;
    RefPtr<ui::Widget> m_rowTemplate;
};
