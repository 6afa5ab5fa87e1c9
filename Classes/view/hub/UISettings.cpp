/*
 * Wires the settings dialog and keeps its sound switch in step with AudioSwitches. The switch is
 * drawn in two parts: toggleButton sets the label and the picture, while the callers place the
 * knob, at once on opening and with a slide after a tap. The other buttons pass straight on to the
 * mail client or to LogicMan.
 */
#include "Classes/view/hub/UISettings.h"

#include "BuildSettings.h"
#include "Classes/logic/app/AudioSwitches.h"
#include "Classes/logic/controller/LogicMan.h"
#include "framework/core/config/Platforms.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/platform/accounts/AccountMan.h"

#include <fmt/format.h>

namespace {

// The x for the contact and relogin buttons when the Facebook button is hidden.
constexpr float kPanelMiddle = 267;
// Knob positions within the switch: on is at the right, off at the left.
constexpr Vec2 kKnobOn{125, 24.5f};
constexpr Vec2 kKnobOff{13, 24.5f};
constexpr float kKnobSeconds = 0.2f;

/// What support needs to find the account, below room for the player's own words.
std::string describeAccount() {
    // The account comes from AccountMan, but the UID and the player's figures come from LogicMan's
    // player.
    const qel::Account& account = qel::AccountMan::getInstance();
    const Player& me = LogicMan::getInstance().getPlayer();
    return fmt::format(
        "\n\nPlatform: {}\nBundleId: {}\nAccount: {}, {}\nUID: {}\nName: {}\nLevel: {}\nDiamond: {}\nGold: {}\n",
        qel::ReleasePlatform::getReleasePlatformName(qel::QELConfigMan::getConfig().releasePlatform),
        qel::ClientUtils::getPackageName(), account.type, account.identity, me.id, me.name, me.level, me.diamond,
        me.gold);
}

} // namespace

void UISettings::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_Head/ImageView_Title", "ImageView_Head/ImageView_Title/Label_Text",
                              "Label_Sound", "ImageView_Sound/Label_Text", "Button_ContactUS/Label_Text",
                              "Button_Relogin/Label_Text", "Button_facebook/Label_Text"});
}

bool UISettings::doInit() {
    ui::Widget& contact = get("ImageView_Back/Button_ContactUS");
    ui::Widget& relogin = get("ImageView_Back/Button_Relogin");
    ui::Widget& facebook = get("ImageView_Back/Button_facebook");
    // With a social account already connected there is no need to offer Facebook, so the two
    // buttons left are moved to kPanelMiddle.
    if (qel::AccountMan::getInstance().getCurrentSocialConnect()) {
        facebook.setVisible(false);
        relogin.setPositionX(kPanelMiddle);
        contact.setPositionX(kPanelMiddle);
    }
    onClick("ImageView_Back/ImageView_Head/Button_Close", &UISettings::onBtnClose);
    onClick("ImageView_Back/ImageView_Sound", &UISettings::onBtnSound);
    onClick(contact, &UISettings::onBtnContactUS);
    onClick(relogin, &UISettings::onBtnRelogin);
    onClick(facebook, &UISettings::onBtnFacebook);
    return true;
}

void UISettings::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    popUp(Preset::PopInFromSmall);
    auto& toggle = get<ui::ImageView>("ImageView_Back/ImageView_Sound");
    // The switch is drawn from the stored setting on each opening, and the knob is put in place
    // without a slide.
    const bool on = AudioSwitches::isSoundOn();
    toggleButton(toggle, on);
    toggle.get("ImageView_Icon").setPosition(on ? kKnobOn : kKnobOff);
}

void UISettings::toggleButton(ui::ImageView& toggle, bool on) {
    auto& label = toggle.get<ui::Text>("Label_Text");
    // The text is aligned to the side away from the knob: left for on, when the knob is at x 125,
    // and right for off.
    label.setAlignment(on ? engine::TextHAlignment::Left : engine::TextHAlignment::Right,
                       engine::TextVAlignment::Center);
    label.setString(localize(on ? "ON" : "OFF"));
    toggle.loadTexture(on ? "Cubehall/Button/shengyin1.png" : "Cubehall/Button/shengyin2.png");
}

void UISettings::onBtnSound(Ref* sender) {
    auto* toggle = dynamic_cast<ui::ImageView*>(sender);
    if (!toggle)
        return;
    // The label holds the switch's present state, so it must be compared with the same localized
    // words that toggleButton writes.
    const std::string& shown = toggle->get<ui::Text>("Label_Text").getString();
    // This is the new state: a label that shows OFF means the tap turns the sound on.
    const bool on = shown == localize("OFF");
    // A label that is neither word leaves both the switch and the setting alone.
    if (!on && shown != localize("ON"))
        return;
    toggleButton(*toggle, on);
    AudioSwitches::setSoundOn(on);
    ui::Widget& knob = toggle->get("ImageView_Icon");
    // A quick second tap must end the slide still running, or two moves would pull the knob at
    // once.
    knob.stopAllActions();
    knob.runAction(engine::moveTo(kKnobSeconds, on ? kKnobOn : kKnobOff));
}

void UISettings::onBtnContactUS(Ref*) {
    qel::ClientUtils::sendMail(settings::kSupportEmail, "", describeAccount());
}

void UISettings::onBtnRelogin(Ref*) {
    LogicMan::getInstance().logout(/*showLogin=*/true);
}

void UISettings::onBtnFacebook(Ref*) {
    LogicMan::getInstance().loginFacebook();
}
