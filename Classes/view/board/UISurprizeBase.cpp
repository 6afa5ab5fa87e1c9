/*
 * Gives a celebration dialog its entrance, its offer to share and its exit, and fills in the prize
 * of the ranking one. The buttons are bound at init, while the share bar is settled on each entry.
 */
#include "Classes/view/board/UISurprizeBase.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/services/SocialHelper.h"

void UISurprizeBase::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Title/Label_Text", "Label_Reward", "Label_Desc",
                                                "Button_Continue", "ImageView_Bottom/Button_Share"});
}

bool UISurprizeBase::doInit() {
    onClick("ImageView_Back/Button_Continue", &UISurprizeBase::onBtnContinue);
    onClick("ImageView_Back/ImageView_Bottom/Button_Share", &UISurprizeBase::onBtnShare);
    return true;
}

void UISurprizeBase::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    playActionByID(*this, Preset::PopInFromLarge);

    ui::Widget& shareBar = get("ImageView_Back/ImageView_Bottom");
    // Hiding the bar takes the share button and its bonus tag with it. Where sharing is possible,
    // a bonus of 0 hides just the tag.
    shareBar.setVisible(SocialHelper::getInstance().canShare());
    const int bonus = ConfigMan::getInstance().getGlobalConfig().shareBonus;
    ui::Widget& bonusTag = shareBar.get("Button_Share/ImageView_BonusGold");
    bonusTag.setVisible(bonus > 0);
    bonusTag.get<ui::Text>("Label_Text").setString(std::to_string(bonus));
}

void UISurprizeBase::onBtnContinue(Ref*) {
    // The exchange returns the old value, so a second tap finds true and doesn't start the exit
    // again. Nothing here resets the flag.
    if (!std::exchange(m_isClosing, true))
        playActionByID(*this, Preset::FlyOut);
}

void UISurprizeBase::onBtnShare(Ref*) {
    SocialHelper::getInstance().share(SocialHelper::Brag::FiveOfAKind);
}

void UISurprizeEnterGlobalRank::setAwardCount(int count) {
    setText("ImageView_Back/Label_Count", std::to_string(count));
}

void UISurprizeEnterGlobalRank::setAwardType(bool diamond) {
    // Changes only the picture; the number is set separately by setAwardCount.
    get<ui::ImageView>("ImageView_Back/ImageView_Award")
        .loadTexture(diamond ? "Cubehall/Main/diamond.png" : "Cubehall/Main/gold.png");
}
