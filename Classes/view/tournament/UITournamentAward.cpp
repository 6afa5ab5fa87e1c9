/*
 * Fills a panel with a tournament's name, the rank and the prize, pops it up on entry and lets it
 * fly off at a tap on OK, after which it removes itself.
 */
#include "Classes/view/tournament/UITournamentAward.h"

#include "Classes/logic/model/GameUtil.h"

namespace {

constexpr auto kOkPath = "ImageView_Back/Button_OK";
constexpr Vec2 kBounce{0, 100};
constexpr float kBounceSeconds = 0.1f;
constexpr float kFlySeconds = 0.2f;

} // namespace

void UITournamentAward::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_Title/Label_Text", "Label_Desc1", "Label_Desc2", "Button_OK"});
}

bool UITournamentAward::doInit() {
    onClick(kOkPath, &UITournamentAward::onBtnOK);
    return true;
}

void UITournamentAward::setTournamentID(int64_t tournamentId) {
    setText("ImageView_Back/Label_Name", GameUtil::getTournamentName(tournamentId));
}

void UITournamentAward::setRank(int rank) {
    setText("ImageView_Back/Label_Rank", std::to_string(rank));
}

void UITournamentAward::setPrizeCount(int prize) {
    setText("ImageView_Back/Label_Count", std::to_string(prize));
}

void UITournamentAward::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    popUp(Preset::PopInFromLarge);
}

void UITournamentAward::onBtnOK() {
    using namespace engine;
    get(kOkPath).setTouchEnabled(false);
    // The targets are reckoned from the position at the tap. From y = 0 in a window of 800 the
    // panel goes to 100, then to -100, then to 800, in 0.4 s altogether. The button is off by now,
    // so a second tap cannot start another sequence.
    const Vec2 start = getPosition();
    runAction(sequence(moveTo(kBounceSeconds, start + kBounce), moveTo(kBounceSeconds, start - kBounce),
                       moveTo(kFlySeconds, {start.x, getWinSize().height}), removeSelf()));
}
