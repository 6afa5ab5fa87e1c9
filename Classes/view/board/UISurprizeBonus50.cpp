#include "Classes/view/board/UISurprizeBonus50.h"

#include "engine/effects/ParticleSystem.h"
#include "framework/platform/device/RateHelper.h"

namespace {

constexpr float kFountainScale = 2;
constexpr float kSecondsShown = 2;

} // namespace

void UISurprizeBonus50::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Title/Label_Text", "ImageView_Points/Label_Points"});
}

bool UISurprizeBonus50::doInit() {
    if (const auto fountain = engine::ParticleSystem::create("Cubehall/particles/dice.plist")) {
        fountain->setScale(kFountainScale);
        get("ImageView_Back/Panel_Dice").addChild(fountain);
    }
    qel::RateHelper::logEvent(true);
    playSound("audio/first-five.mp3");
    setCascadeOpacity(true);
    return true;
}

void UISurprizeBonus50::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    playActionByID(*this, Preset::PopInFromLarge);
    scheduleOnce("close", kSecondsShown, [this] { playActionByID(*this, Preset::FadeOut); });
}
