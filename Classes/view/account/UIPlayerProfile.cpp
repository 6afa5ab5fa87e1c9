#include "Classes/view/account/UIPlayerProfile.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/model/Player.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/base/ShopOffer.h"

#include <fmt/format.h>

namespace {

struct Slice {
    Color color;
    float (Player::Stats::*getPercent)() const;
};

constexpr Slice kSlices[] = {{{145, 237, 99}, &Player::Stats::getWinRatio},
                             {{231, 110, 110}, &Player::Stats::getLossRatio},
                             {{58, 187, 254}, &Player::Stats::getTieRatio},
                             {{126, 104, 238}, &Player::Stats::getForfeitRatio}};
constexpr Vec2 kPiePosition{95, 202};
constexpr Size kPieSize{170, 170};

constexpr std::pair<const char*, int Player::Stats::*> kFigures[] = {
    {"ImageView_Profile/Label_GamePlayed", &Player::Stats::gamesPlayed},
    {"ImageView_Profile/Label_Win", &Player::Stats::wins},
    {"ImageView_Profile/Label_Losses", &Player::Stats::losses},
    {"ImageView_Profile/Label_Ties", &Player::Stats::ties},
    {"ImageView_Profile/Label_Forfeits", &Player::Stats::forfeits},
    {"ImageView_Score/Label_HighestScore", &Player::Stats::highestScore},
    {"ImageView_Score/Label_LowestScore", &Player::Stats::lowestScore},
    {"ImageView_Score/Label_AverageScore", &Player::Stats::averageScore}};

constexpr float kRoomAroundProfile = 135;
constexpr float kRoomUnderSheet = 125;
/// How far under the sheet's top edge its sections lie.
constexpr std::pair<const char*, float> kSectionDepths[] = {
    {"ImageView_Profile", 166}, {"ImageView_Score", 349}, {"ImageView_BG", 299}};

} // namespace

void UIPlayerProfile::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back/ImageView_Main/ScrollView_Center/ImageView_Profile",
                             {"Label_GamePlayed_Title", "Label_WinRatio_Title", "Label_WinTitle", "Label_LossesTitle",
                              "Label_TiesTitle", "Label_ForfeitsTitle"});
    addWidgetsToLocalizeList(
        "ImageView_Back/ImageView_Main/ScrollView_Center/ImageView_Score",
        {"Label_ScoreTitle", "Label_HighestScore_Title", "Label_LowestScore_Title", "Label_AverageScore_Title"});
    addWidgetsToLocalizeList(kMain, {"Button_ResetStats"});
    UIPlayerInfoBase::onLocalize();
}

void UIPlayerProfile::onAdjustLayout() {
    UIPlayerInfoBase::onAdjustLayout();
    ui::Widget& sheet = getOnCard("ScrollView_Center");
    const float height = getCardHeight() - kRoomAroundProfile;
    if (height > sheet.getContentSize().height) {
        for (const auto& [section, depth] : kSectionDepths)
            sheet.get(section).setPositionY(height - depth);
    }
    sheet.setHeight(height);
    sheet.setPositionY(kRoomUnderSheet);
}

bool UIPlayerProfile::doInit() {
    UIPlayerInfoBase::doInit();
    m_pie->loadCoverImage("Cubehall/PlayerInfo/cake_back.png");
    for (const Slice& slice : kSlices)
        m_pie->addItem(slice.color, 0);
    m_pie->setPosition(kPiePosition);
    m_pie->setSize(kPieSize);
    getOnCard("ScrollView_Center/ImageView_Profile").addChild(m_pie);

    onClick(getOnCard("Button_ResetStats"), &UIPlayerProfile::onBtnResetStats);
    getOnCard("Button_ResetStats").setVisible(isSelf());
    return true;
}

void UIPlayerProfile::onEnterTransitionDidFinish() {
    UIPlayerInfoBase::onEnterTransitionDidFinish();
    updateData();
    listen(kEventTypeProfileUpdate, &UIPlayerProfile::onEventProfileUpdate);
}

void UIPlayerProfile::updateData() {
    const Player::Stats& stats = getPlayer().stats;
    int index = 0;
    for (const Slice& slice : kSlices)
        m_pie->setPercent(index++, (stats.*slice.getPercent)());
    updateName();

    const ui::Widget& sheet = getOnCard("ScrollView_Center");
    sheet.get<ui::Text>("ImageView_Profile/Label_WinRatio").setString(fmt::format("{:.1f}%", stats.getWinRatio()));
    for (const auto& [label, figure] : kFigures)
        sheet.get<ui::Text>(label).setString(std::to_string(stats.*figure));
}

void UIPlayerProfile::onBtnResetStats() {
    const int price = ConfigMan::getInstance().getGlobalConfig().resetStatsPrice;
    if (getPlayer().diamond < price)
        return offerDiamonds(*this, localize("msgbox.lackdiamond2", price));
    showMsgBox(localize("playerprofile.confirm", price), MsgBoxType::OkCancel, &UIPlayerProfile::onMsgBoxResetStats);
}

void UIPlayerProfile::onMsgBoxResetStats(MsgBoxResult result) {
    if (result != MsgBoxResult::Ok)
        return;
    MsgMan::getInstance().resetStats();
    startIndicator(localize("Resetting..."));
}

void UIPlayerProfile::onEventProfileUpdate() {
    stopIndicator();
    updateData();
}
