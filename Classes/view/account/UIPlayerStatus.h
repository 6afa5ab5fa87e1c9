#pragma once

#include "Classes/view/account/GenderCombo.h"
#include "Classes/view/account/UIPlayerInfoBase.h"

/// A player's name, portrait, purse, gender and age. The logged-in player edits them in place.
class UIPlayerStatus : public UIScreen<UIPlayerStatus, UIPlayerInfoBase>, public ui::EditBoxDelegate {
public:
    explicit UIPlayerStatus(Whose whose = Whose::Mine)
        : UIScreen("Cubehall/PlayerStatus.csb", PanelId::PlayerStatus, whose) {}

    void onEnterTransitionDidFinish() override;
    void editBoxReturn(ui::EditBox* editBox) override;

    void updateData();
    /// Offers to change my portrait. The layout has no widget for it.
    void onImgUpload();

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;
    /// Shows and unlocks what the viewer may do with this player.
    void updatePermissions();

    void submitName();
    void submitAge();
    void submitGender(int gender);
    void onBtnAddFriend();
    void onBtnBindEmail();

    void onEventInfoUpdate();
    void onEventInviteFriendOK();
    void onEventTakePhotoOK();
    void keepUploadedPhoto();

    ui::EditBox* m_nameBox = nullptr;
    ui::EditBox* m_ageBox = nullptr;
    RefPtr<GenderCombo> m_gender;
    bool m_isInviting = false;
    bool m_isUploadingPhoto = false;
};
