/*
 * Makes the offer in two steps: offerShop reports the shortage and opens the message box, and the
 * answer reaches answerShopOffer, which opens the shop only on OK.
 */
#include "Classes/view/base/ShopOffer.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/services/Track.h"

namespace {

// A dialog gives way to its parent screen; a screen without a parent is its own host.
UIBase& hostOf(UIBase& screen) {
    UIBase* parent = screen.getParentScreen();
    return parent ? *parent : screen;
}

} // namespace

void offerShop(UIBase& screen, ShopTab tab, const std::string& text, MsgBoxCallback onAnswer) {
    LogicMan::getInstance().outOfCoinOrDiamond(tab == ShopTab::Gold);
    screen.showMsgBox(text, MsgBoxType::OkCancel, std::move(onAnswer));
}

void answerShopOffer(UIBase& screen, ShopTab tab, MsgBoxResult result) {
    // A refusal is recorded as well, so this stands before the test for OK.
    Track::openShop(result == MsgBoxResult::Ok);
    if (result == MsgBoxResult::Ok)
        LogicMan::getInstance().chooseAndOpenShop(hostOf(screen), tab, Transition::FadeThroughBlack);
}

namespace {

void onMsgBoxLackDiamond(UIBase& screen, MsgBoxResult result) {
    answerShopOffer(screen, ShopTab::Diamonds, result);
}

void onMsgBoxLackMoney(UIBase& screen, MsgBoxResult result) {
    answerShopOffer(screen, ShopTab::Gold, result);
}

} // namespace

void offerDiamonds(UIBase& screen, const std::string& text) {
    // The handler holds a reference, so the screen must still exist when the answer comes.
    offerShop(screen, ShopTab::Diamonds, text, [&screen](MsgBoxResult result) { onMsgBoxLackDiamond(screen, result); });
}

void offerGold(UIBase& screen) {
    offerShop(screen, ShopTab::Gold, localize("msgbox.lackmoney"),
              [&screen](MsgBoxResult result) { onMsgBoxLackMoney(screen, result); });
}
