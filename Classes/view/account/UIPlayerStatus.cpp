#include "Classes/view/account/UIPlayerStatus.h"

#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/logic/text/BadWordsFilter.h"
#include "Classes/logic/text/StringUtil.h"
#include "Classes/view/account/UIBindEmail.h"
#include "Classes/view/account/UIUploadMenu.h"
#include "Classes/view/base/TypedText.h"
#include "engine/files/FileUtils.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/accounts/AccountMan.h"
#include "framework/platform/device/PhotoHelper.h"

#include <charconv>

namespace {

constexpr auto kInputBackground = "Cubehall/PlayerInfo/info_slot.png";
constexpr int kMaxNameLength = 20;
constexpr int kMinAge = 1;
constexpr int kMaxAge = 100;

constexpr size_t kMaxPhotoBytes = size_t{20} * 1024 * 1024;
constexpr float kUploadTimeout = 60;

// Against the card's height.
constexpr float kRoomAboveSheet = 16;
constexpr float kRoomAroundSheet = 145;
constexpr float kRoomAboveInfo = 79;

constexpr Vec2 kNameFromPurse{0, 97};
constexpr Vec2 kAgeFromGender{157, 0};

} // namespace

void UIPlayerStatus::onLocalize() {
    addWidgetsToLocalizeList(
        kMain, {"ImageView_BG/ImageView_TitleBack/Label_Title", "ImageView_BG/ImageView_BB2/Label_Title",
                "ImageView_Info/Label_GenderTitle", "ImageView_Info/Label_AgeTitle", "ImageView_Info/TextField_Name",
                "ImageView_Info/TextField_Age", "Button_AddFriend", "Label_Friend", "Button_Bind"});
    UIPlayerInfoBase::onLocalize();
}

void UIPlayerStatus::onAdjustLayout() {
    UIPlayerInfoBase::onAdjustLayout();
    ui::Widget& sheet = getOnCard("ImageView_BG");
    sheet.setPositionY(getCardHeight() - kRoomAboveSheet);
    sheet.setHeight(getCardHeight() - kRoomAroundSheet);

    ui::Widget& info = getOnCard("ImageView_Info");
    info.setPositionY(getCardHeight() - kRoomAboveInfo);
    info.get("TextField_Name").setPosition(info.get("ImageView_GoldBack").getPosition() + kNameFromPurse);
    info.get("TextField_Age").setPosition(info.get("Combo_Gender").getPosition() + kAgeFromGender);
}

bool UIPlayerStatus::doInit() {
    UIPlayerInfoBase::doInit();
    DDX_EditBox(m_nameBox, "ImageView_Back/ImageView_Main/ImageView_Info/TextField_Name", kInputBackground);
    DDX_EditBox(m_ageBox, "ImageView_Back/ImageView_Main/ImageView_Info/TextField_Age", kInputBackground);
    m_nameBox->setMaxLength(kMaxNameLength);
    m_nameBox->setDelegate(this);
    m_ageBox->setInputMode(ui::EditBox::InputMode::Numeric);
    m_ageBox->setDelegate(this);

    m_gender = engine::makeRef<GenderCombo>(getOnCard("ImageView_Info/Combo_Gender"),
                                            toCallback<int>(&UIPlayerStatus::submitGender));
    addChild(m_gender);
    onClick(getOnCard("Button_AddFriend"), &UIPlayerStatus::onBtnAddFriend);
    onClick(getOnCard("Button_Bind"), &UIPlayerStatus::onBtnBindEmail);

    // The screen is complete while it slides in.
    updatePermissions();
    updateData();
    return true;
}

void UIPlayerStatus::onEnterTransitionDidFinish() {
    UIPlayerInfoBase::onEnterTransitionDidFinish();
    updateData();
    listen(kEventTypeUserInfoChange, &UIPlayerStatus::onEventInfoUpdate);
    listen(kEventTypeProtocolVoid, &UIPlayerStatus::onEventInviteFriendOK);
    listen(qel::PhotoHelper::getInstance(), qel::kEventTypeSelectPhotoOK, &UIPlayerStatus::onEventTakePhotoOK);
}

void UIPlayerStatus::updatePermissions() {
    // A social login brings its own name and gender.
    const bool editable = isSelf() && !qel::AccountMan::getInstance().getCurrentSocialConnect();
    m_nameBox->setTouchEnabled(editable);
    m_ageBox->setTouchEnabled(isSelf());
    m_gender->setEditable(editable);

    const bool isFriend = Game::getInstance().player.friends.getFriendByID(getPlayer().id) != nullptr;
    getOnCard("Button_AddFriend").setVisible(!isSelf() && !isFriend);
    getOnCard("Label_Friend").setVisible(!isSelf() && isFriend);
    getOnCard("Button_Bind").setVisible(editable);
    getOnCard("ImageView_BG/ImageView_BB2").setVisible(isSelf());
    getOnCard("ImageView_Info/Label_Email").setVisible(isSelf());
}

void UIPlayerStatus::updateData() {
    const Player& player = getPlayer();
    const ui::Widget& info = getOnCard("ImageView_Info");
    updateName();
    PortraitHelper::getInstance().loadPortrait(&info.get<ui::ImageView>("ImageView_Portrait"), player.portrait);
    info.get<ui::Text>("ImageView_GoldBack/Label_Gold").setString(std::to_string(player.gold));
    info.get<ui::Text>("ImageView_GoldBack/Label_Diamond").setString(std::to_string(player.diamond));
    m_gender->showGender(player.gender);

    // A poll's answer must not wipe out what is being typed.
    if (!m_nameBox->isEditing())
        m_nameBox->setText(player.name);
    // A blank hides the placeholder, which speaks to the box's owner.
    const char* const noAge = isSelf() ? "" : " ";
    if (!m_ageBox->isEditing())
        m_ageBox->setText(player.age < 0 ? noAge : std::to_string(player.age));

    if (!isSelf())
        return;
    const std::string& email = Game::getInstance().email;
    info.get<ui::Text>("Label_Email").setString(email.empty() ? localize("playerstatus.noemail") : email);
    getOnCard<ui::Button>("Button_Bind").setTitleText(localize(email.empty() ? "Bind Email" : "Change Password"));
}

void UIPlayerStatus::editBoxReturn(ui::EditBox* editBox) {
    if (editBox == m_nameBox)
        submitName();
    else
        submitAge();
}

void UIPlayerStatus::submitName() {
    const std::string name = getTrimmedText(*m_nameBox);
    if (name.empty())
        return showHints(localize("playerstatus.empty"));
    if (BadWordsFilter::getInstance().hasBadWords(name)) {
        m_nameBox->setText(getPlayer().name);
        return showHints(localize("playerstatus.badname"));
    }
    if (name == getPlayer().name)
        return;
    MsgMan::getInstance().changeUserName(name);
    startIndicator(localize("Saving..."));
}

void UIPlayerStatus::submitAge() {
    const std::string& text = m_ageBox->getText();
    int age = 0;
    std::from_chars(text.data(), text.data() + text.size(), age);
    if (age < kMinAge || age > kMaxAge)
        return showHints(localize("playerstatus.empty"));
    MsgMan::getInstance().setUserAge(age);
    startIndicator(localize("Saving..."));
}

void UIPlayerStatus::submitGender(int gender) {
    MsgMan::getInstance().setUserGender(gender);
    startIndicator(localize("Saving..."));
}

void UIPlayerStatus::onEventInfoUpdate() {
    stopIndicator();
    if (std::exchange(m_isUploadingPhoto, false))
        keepUploadedPhoto();
    updateData();
}

void UIPlayerStatus::onBtnAddFriend() {
    MsgMan::getInstance().inviteFriend(getPlayer().name);
    startIndicator(localize("Inviting..."));
    m_isInviting = true;
}

// Other requests are acknowledged in the same way.
void UIPlayerStatus::onEventInviteFriendOK() {
    if (!std::exchange(m_isInviting, false))
        return;
    stopIndicator();
    showHints(localize("friend.invitetips"));
}

void UIPlayerStatus::onBtnBindEmail() {
    showDialog(UIBindEmail::create());
}

void UIPlayerStatus::onImgUpload() {
    if (isSelf())
        showDialog(UIUploadMenu::create(), /*onlyIfFocused=*/true);
}

void UIPlayerStatus::onEventTakePhotoOK() {
    const engine::Data photo =
        engine::FileUtils::getInstance().getDataFromFile(qel::PhotoHelper::getInstance().getPhotoPath());
    if (photo.size() > kMaxPhotoBytes)
        return;
    MsgMan::getInstance().uploadPortrait({photo.begin(), photo.end()});
    startIndicator(localize("Uploading..."), kUploadTimeout);
    m_isUploadingPhoto = true;
}

void UIPlayerStatus::keepUploadedPhoto() {
    std::string fileName;
    std::string directory;
    StringUtil::SplitPath(getPlayer().portrait, fileName, directory);
    qel::CommonUtils::copyFile(qel::PhotoHelper::getInstance().getPhotoPath(),
                               qel::ClientUtils::getInternalDocumentDirectory() + "/portrait/" + fileName);
}
