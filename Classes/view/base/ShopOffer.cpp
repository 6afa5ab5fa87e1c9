#include "Classes/view/base/ShopOffer.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/services/Track.h"

namespace {

UIBase& hostOf(UIBase& screen) {
    UIBase* parent = screen.getParentScreen();
    return parent ? *parent : screen;
}

void answerOffer(UIBase& screen, ShopTab tab, MsgBoxResult result) {
    Track::openShop(result == MsgBoxResult::Ok);
    if (result == MsgBoxResult::Ok)
        LogicMan::getInstance().chooseAndOpenShop(hostOf(screen), tab, Transition::FadeThroughBlack);
}

void onMsgBoxLackDiamond(UIBase& screen, MsgBoxResult result) {
    answerOffer(screen, ShopTab::Diamonds, result);
}

void onMsgBoxLackMoney(UIBase& screen, MsgBoxResult result) {
    answerOffer(screen, ShopTab::Gold, result);
}

} // namespace

void offerDiamonds(UIBase& screen, const std::string& text) {
    LogicMan::getInstance().outOfCoinOrDiamond(false);
    screen.showMsgBox(text, MsgBoxType::OkCancel,
                      [&screen](MsgBoxResult result) { onMsgBoxLackDiamond(screen, result); });
}

void offerGold(UIBase& screen) {
    LogicMan::getInstance().outOfCoinOrDiamond(true);
    screen.showMsgBox(localize("msgbox.lackmoney"), MsgBoxType::OkCancel,
                      [&screen](MsgBoxResult result) { onMsgBoxLackMoney(screen, result); });
}
