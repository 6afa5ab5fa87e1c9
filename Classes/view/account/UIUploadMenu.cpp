/*
 * Lets PhotoHelper fetch a picture from the camera or the library, and then leaves the screen.
 * Cancelling slides the menu out before removing it, whereas a chosen picture, reported by
 * PhotoHelper's event, removes it at once.
 */
#include "Classes/view/account/UIUploadMenu.h"

#include "engine/actions/Actions.h"
#include "framework/platform/device/PhotoHelper.h"

using qel::PhotoHelper;

namespace {

constexpr int kScaleMode = 0;
constexpr float kPortraitSide = 200;
constexpr float kSlideTime = 0.4f;

} // namespace

void UIUploadMenu::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"Button_TakePhoto", "Button_ChoosePhoto", "Button_Cancel"});
}

bool UIUploadMenu::doInit() {
    // The size is set on the shared helper before either button can ask it for a picture.
    PhotoHelper::getInstance().setScaleSize(kScaleMode, kPortraitSide, kPortraitSide);
    onClick("ImageView_Back/Button_TakePhoto", &UIUploadMenu::onBtnPhoto);
    onClick("ImageView_Back/Button_ChoosePhoto", &UIUploadMenu::onBtnLibrary);
    onClick("ImageView_Back/Button_Cancel", &UIUploadMenu::onBtnClose);
    return true;
}

void UIUploadMenu::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    setPosition(getHiddenPosition());
    runAction(engine::moveTo(kSlideTime, {getPosition().x, 0}));
    listen(PhotoHelper::getInstance(), qel::kEventTypeSelectPhotoOK, &UIUploadMenu::onEventTakePhotoOK);
}

void UIUploadMenu::onBtnPhoto() {
    PhotoHelper::getInstance().takePhoto();
}

void UIUploadMenu::onBtnLibrary() {
    PhotoHelper::getInstance().takeFromLibrary();
}

void UIUploadMenu::closeMeWithAction() {
    // Removal is the last step of the sequence, so the menu stays in its parent until the slide is
    // over.
    runAction(engine::sequence(engine::moveTo(kSlideTime, getHiddenPosition()), engine::removeSelf()));
}

Vec2 UIUploadMenu::getHiddenPosition() const {
    // With a root 300 high this is y -300, a full panel height below the resting place at y 0; x
    // is kept.
    return {getPosition().x, -getRootWidget().getContentSize().height};
}
