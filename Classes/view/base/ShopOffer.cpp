#include "Classes/view/base/ShopOffer.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/services/Track.h"

namespace {

UIBase& hostOf(UIBase& screen) {
    UIBase* parent = screen.getParentScreen();
    return parent ? *parent : screen;
}

void offerShop(UIBase& screen, ShopTab tab, const std::string& text) {
    LogicMan::getInstance().outOfCoinOrDiamond(tab == ShopTab::Gold);
    screen.showMsgBox(text, MsgBoxType::OkCancel, [&screen, tab](MsgBoxResult result) {
        Track::openShop(result == MsgBoxResult::Ok);
        if (result == MsgBoxResult::Ok)
            LogicMan::getInstance().chooseAndOpenShop(hostOf(screen), tab, Transition::FadeThroughBlack);
    });
}

} // namespace

void offerDiamonds(UIBase& screen, const std::string& text) {
    offerShop(screen, ShopTab::Diamonds, text);
}

void offerGold(UIBase& screen) {
    offerShop(screen, ShopTab::Gold, localize("msgbox.lackmoney"));
}
