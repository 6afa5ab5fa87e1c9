/*
 * Shows a payment channel's products in rows of three under two tabs and passes purchases on to
 * the channel. m_tab decides which products are listed, so it is set before the headers and the
 * list are refreshed. m_list points to the list in use; a change of tab replaces it with a clone
 * that slides in while the old list slides out and removes itself. After a purchase the current
 * list is rebuilt, which also brings the first-purchase offers up to date.
 */
#include "Classes/view/shop/UIShop.h"

#include "Classes/logic/model/Game.h"
#include "engine/actions/Actions.h"
#include "framework/platform/ads/AdLogicMan.h"

#include <fmt/format.h>

namespace {

constexpr auto kDiamondHeader = "ImageView_Top/ImageView_Gem";
constexpr auto kGoldHeader = "ImageView_Top/ImageView_Coin";
constexpr auto kList = "ImageView_Back/ListView_Main";

constexpr int kCellsInRow = 3;
constexpr float kRoomAboveBack = 106;
constexpr float kRoomAboveList = 204;
constexpr float kBonusTextInset = 13;
constexpr float kSlideTime = 0.2f;

ui::Widget& cellOf(const ui::Widget& row, int column) {
    return row.get(fmt::format("ImageView_ItemBack{}", column));
}

void showHeader(ui::ImageView& header, bool selected) {
    header.loadTexture(selected ? "Cubehall/Shop/tep1.png" : "Cubehall/Shop/tep2.png");
    // The selected header is drawn above the other one.
    header.setZOrder(selected ? 1 : 0);
}

} // namespace

UIShop::UIShop(qel::ShopMan* shopMan, ShopTab tab)
    : UIScreen("Cubehall/Shop.csb", PanelId::Shop), m_shopMan(shopMan), m_tab(tab) {
    m_isPlaying = true;
}

void UIShop::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Top",
                             {"ImageView_Title", "ImageView_Title/Label_Text", "ImageView_AdFree",
                              "ImageView_AdFree/Label_Text", "ImageView_Coin/Label_Text", "ImageView_Gem/Label_Text"});
    for (int column = 0; column < kCellsInRow; ++column) {
        addWidgetsToLocalizeList(fmt::format("Panel_ShopItem/ImageView_ItemBack{}", column),
                                 {"ImageView_First", "ImageView_First/Label_Text"});
    }
}

// In a window 1136 high the background becomes 1030 high and the list 932.
void UIShop::onAdjustLayout() {
    get("ImageView_Back").setHeight(getWinSize().height - kRoomAboveBack);
    get(kList).setHeight(getWinSize().height - kRoomAboveList);
}

bool UIShop::doInit() {
    updateAdFree();
    bindWidget(m_list, kList);
    m_list->setGravity(ui::ListView::Gravity::CenterVertical);
    // Kept as the pattern that updateShopItems clones for each row.
    m_rowTemplate = takeTemplate("Panel_ShopItem");
    onClick("ImageView_Top/Button_Close", &UIShop::onBtnClose);
    onClick(kGoldHeader, &UIShop::onBtnTab);
    onClick(kDiamondHeader, &UIShop::onBtnTab);
    return true;
}

void UIShop::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    // The layout is drawn with the diamonds selected.
    if (m_tab == ShopTab::Gold)
        swapHeaders();
    updateShopItems(*m_list);
    listen(kEventTypeBoughtProduct, &UIShop::onBoughtProduct);
}

void UIShop::onBtnTab(ui::Widget* tapped) {
    const ShopTab tab = tapped == &get(kGoldHeader) ? ShopTab::Gold : ShopTab::Diamonds;
    // Taps are ignored during a slide, because another one would clone and replace a list that is
    // still moving.
    if (m_isChangingTab || tab == m_tab)
        return;
    m_tab = tab;
    swapHeaders();
    slideToTab();
}

void UIShop::onBoughtProduct() {
    // The purchase may have turned the ads off for good, in which case the offer to remove them
    // disappears.
    updateAdFree();
    updateShopItems(*m_list);
}

// The background and depth follow m_tab, but the text colours are exchanged. Calling this without
// a change of tab would therefore give each header the other's colour, which is why the entry code
// calls it only for gold.
void UIShop::swapHeaders() {
    auto& diamonds = get<ui::ImageView>(kDiamondHeader);
    auto& gold = get<ui::ImageView>(kGoldHeader);
    showHeader(diamonds, m_tab == ShopTab::Diamonds);
    showHeader(gold, m_tab == ShopTab::Gold);

    auto& diamondText = diamonds.get<ui::Text>("Label_Text");
    auto& goldText = gold.get<ui::Text>("Label_Text");
    const Color diamondColor = diamondText.getStyle().color;
    diamondText.setTextColor(goldText.getStyle().color);
    goldText.setTextColor(diamondColor);
}

void UIShop::slideToTab() {
    using namespace engine;
    // Gold comes in from the right and diamonds from the left. In a window 640 wide, the gold list
    // starts at x 640 while the diamond list leaves towards -640.
    const Vec2 outside{m_tab == ShopTab::Gold ? getWinSize().width : -getWinSize().width, 0};
    // The reference holds the clone until the background has taken it as a child; m_list itself is
    // a plain pointer.
    const RefPtr<ui::Widget> next = m_list->clone();
    m_list->runAction(
        sequence(moveTo(kSlideTime, outside * -1), removeSelf(), call([this] { m_isChangingTab = false; })));
    m_isChangingTab = true;

    get("ImageView_Back").addChild(next);
    m_list = static_cast<ui::ListView*>(next.get());
    // The clone still carries the old tab's rows, which this call replaces.
    updateShopItems(*m_list);
    m_list->setPosition(outside);
    m_list->runAction(moveTo(kSlideTime, {}));
}

void UIShop::updateAdFree() {
    if (qel::AdLogicMan::getInstance().isAdPermanentDisabled())
        get("ImageView_Top/ImageView_AdFree").setVisible(false);
}

void UIShop::updateShopItems(ui::ListView& list) {
    list.removeAllItems();
    // Without a channel no cell is filled and no buy button is connected, so onBtnBuy can use
    // m_shopMan without a check.
    if (!m_shopMan)
        return;
    // Counts only the products of this tab, so skipped ones leave no gaps. The fifth one shown has
    // placed at 4 and lands in row 1, column 1, both counted from zero.
    int placed = 0;
    for (const auto& product : m_shopMan->getProducts()) {
        if (product->type != static_cast<int>(m_tab))
            continue;
        // A new row's cells are hidden.
        if (placed % kCellsInRow == 0)
            list.pushBackItem(m_rowTemplate->clone());
        showProduct(cellOf(*list.getItem(placed / kCellsInRow), placed % kCellsInRow), product);
        ++placed;
    }
}

void UIShop::showProduct(ui::Widget& cell, const qel::ShopMan::ProductPtr& product) {
    cell.setVisible(true);
    cell.get<ui::ImageView>("ImageView_Item").loadTexture(product->icon);
    updateFirstDouble(cell, *product);

    auto& buy = cell.get<ui::Button>("Button_Buy");
    buy.setTitleText(product->price);
    // The handler keeps its own copy of the pointer, as the reference passed in need not last
    // until the tap.
    onClick(buy, [this, product] { onBtnBuy(product); });

    cell.get("ImageView_Discount").setVisible(product->discount != 0);
    auto& bonus = cell.get<ui::Text>("ImageView_Discount/Label_Text");
    // The doubled percent sign prints as one: a discount of 20 gives "20% more!" where the text is
    // not translated.
    bonus.setString(localize("%d%% more!", product->discount));
    bonus.setWidth(bonus.getContentSize().width - kBonusTextInset);
}

void UIShop::updateFirstDouble(ui::Widget& cell, const qel::ShopProduct& product) {
    const bool isFirst = !Game::getInstance().boughtProducts.contains(product.productId);
    cell.get("ImageView_First").setVisible(isFirst);
    // A quantity of 60 shows as 120 before the first purchase and as 60 afterwards. It is widened
    // to 64 bits before the doubling, so a large quantity does not overflow.
    cell.get<ui::Text>("Label_Price").setString(std::to_string(int64_t{product.quantity} * (isFirst ? 2 : 1)));
}
