#pragma once

#include "Classes/view/base/UIBase.h"

/// Rises from the bottom edge and asks where a new portrait is to come from. The status screen uploads the picture.
class UIUploadMenu : public UIScreen<UIUploadMenu> {
public:
    UIUploadMenu() : UIScreen("Cubehall/UploadMenu.csb") {}

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref*) override { closeMeWithAction(); }

private:
    void onLocalize() override;
    bool doInit() override;

    static void onBtnPhoto();
    static void onBtnLibrary();
    void onEventTakePhotoOK() { removeFromParent(); }
    void closeMeWithAction();
    [[nodiscard]] Vec2 getHiddenPosition() const;
};
