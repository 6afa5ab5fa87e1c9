/*
 * Fills a list with the configured gifts, lets the player select one and, after a check of the
 * balance and a confirmation, sends it. The selection is kept as a row index, which m_giftIds
 * turns into a gift id, so rows and ids have to be inserted together. After the request an
 * indicator runs, and the send-gift event removes the panel.
 */
#include "Classes/view/social/UIGiftShop.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/base/ShopOffer.h"

void UIGiftShop::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Top/ImageView_Title",
                                                "ImageView_Top/ImageView_Title/Label_Text", "ImageView_OP/Button_Buy"});
    addWidgetToLocalizeList("Template_Gift/ImageView_Back/ImageView_Hot/Label_Text");
}

bool UIGiftShop::doInit() {
    bindWidget(m_list, "ImageView_Back/ListView_Main");
    m_list->setGravity(ui::ListView::Gravity::CenterVertical);
    m_list->setSelectionListener(std::bind_front(&UIGiftShop::onListItemSelected, this));
    m_list->setItemModel(takeTemplate("Template_Gift"));

    bindWidget(m_buyButton, "ImageView_Back/ImageView_OP/Button_Buy");
    onClick(*m_buyButton, &UIGiftShop::onBtnBuy);
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UIGiftShop::onBtnClose);
    return true;
}

void UIGiftShop::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    for (const GiftConfigItem& gift : ConfigMan::getInstance().getGifts())
        addGiftItem(gift);
    const Player& player = LogicMan::getInstance().getPlayer();
    setText("ImageView_Back/ImageView_Bottom/ImageView_GoldBack/Label_Gold", std::to_string(player.gold));
    setText("ImageView_Back/ImageView_Bottom/ImageView_StoneBack/Label_Stone", std::to_string(player.diamond));
    popUp(Preset::DropIn);
    listen(kEventTypeSendGift, &UIGiftShop::onEventSendGift);
}

void UIGiftShop::addGiftItem(const GiftConfigItem& gift) {
    // Hot gifts go to the top and the others to the end, so the hot ones end up in reverse order
    // of the configuration: A, B (hot), C, D (hot) gives D, B, A, C. The index is taken before the
    // insertion, when the row count still equals the size of m_giftIds.
    const int index = gift.hot ? 0 : m_list->getItemCount();
    m_giftIds.insert(m_giftIds.begin() + index, gift.id);

    const ui::Widget& card = m_list->insertDefaultItem(index)->get("ImageView_Back");
    card.get<ui::ImageView>("ImageView_Gift").loadTexture(gift.icon);
    card.get<ui::Text>("Label_Name").setString(localize(gift.name));
    card.get<ui::Text>("Label_Desc").setString(localize(gift.desc));
    card.get<ui::ImageView>("ImageView_CostType")
        .loadTexture(gift.diamond ? "Cubehall/Main/diamond.png" : "Cubehall/Main/gold.png");
    card.get<ui::Text>("Label_Count").setString(std::to_string(gift.price));
    card.get("ImageView_Hot").setVisible(gift.hot);
}

void UIGiftShop::onListItemSelected(ui::ListView*, ui::ListView::Selection event) {
    if (event != ui::ListView::Selection::Ended)
        return;
    // The old row gets its plain picture back while m_selectedIndex still points at it; only then
    // does the index move on. An index without a row, as on the first selection, is skipped by
    // showSelectedRowAs().
    showSelectedRowAs("Cubehall/Gift/item_back1.png");
    m_selectedIndex = m_list->getCurSelectedIndex();
    showSelectedRowAs("Cubehall/Gift/item_back2.png");
    m_buyButton->setEnabled(true);
}

void UIGiftShop::showSelectedRowAs(const std::string& picture) {
    if (const ui::Widget* row = m_list->getItem(m_selectedIndex))
        row->get<ui::ImageView>("ImageView_Back").loadTexture(picture);
}

const GiftConfigItem* UIGiftShop::getSelectedGift() const {
    // kNoItem is no position in m_giftIds, so it must not reach the lookup below.
    if (m_selectedIndex == ui::ListView::kNoItem)
        return nullptr;
    return ConfigMan::getInstance().getGiftByID(m_giftIds[m_selectedIndex]);
}

void UIGiftShop::onBtnBuy() {
    const GiftConfigItem* gift = getSelectedGift();
    if (!gift)
        return;
    const Player& player = LogicMan::getInstance().getPlayer();
    // A balance equal to the price is enough: 50 diamonds buy a gift at 50. Just the currency in
    // which the gift is priced counts.
    if (gift->diamond && player.diamond < gift->price)
        return offerDiamonds(*this);
    if (!gift->diamond && player.gold < gift->price)
        return offerGold(*this);
    showMsgBox(localize("giftshop.sendconfirm"), MsgBoxType::OkCancel, &UIGiftShop::onMsgBoxBuyGift);
}

void UIGiftShop::onMsgBoxBuyGift(MsgBoxResult result) {
    // The message box hands back a result but no gift, so the selection is looked up again.
    const GiftConfigItem* gift = getSelectedGift();
    if (result != MsgBoxResult::Ok || !gift)
        return;
    LogicMan& logic = LogicMan::getInstance();
    if (const GameMatchPtr match = logic.getCurMatch())
        MsgMan::getInstance().giveGift(gift->id, match->opponent.id, match->id);
    else
        MsgMan::getInstance().giveGift(gift->id, logic.getOtherPlayer().id, Player::Gift::kNoMatch);
    startIndicator(localize("Sending..."));
}
