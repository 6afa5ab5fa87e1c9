/*
 * Shows the hub's pending news, one item per tick. The tick takes the first kind that has
 * something waiting, hands it to its process method, and then tells LogicMan that it is done so
 * that the next tick can move on. The newbie guide runs on its own timer but obeys the same
 * canShowNews test.
 */
#include "Classes/logic/services/Track.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/board/UIGameOver.h"
#include "Classes/view/hub/UIAnnouncement.h"
#include "Classes/view/hub/UICubehall.h"
#include "Classes/view/tournament/UITournamentAward.h"
#include "Classes/view/tournament/UITournamentLottery.h"
#include "engine/app/Director.h"

void UICubehall::tick() {
    // The lottery time is kept up even while news has to wait.
    updateLotteryTime();
    if (!canShowNews())
        return;
    LogicMan& logic = LogicMan::getInstance();
    // The order of the branches is the priority: finished matches, live matches, awards, luck
    // cards, announcements.
    if (const GameMatchPtr match = logic.getCompletedMatch()) {
        processGameOver(*match);
        logic.onCompletedMatchProcessed();
    } else if (const LiveGameMatchPtr liveMatch = logic.getCompletedLiveMatch()) {
        processLiveGameOver(*liveMatch);
        logic.onCompletedLiveMatchProcessed();
    } else if (const auto* award = logic.getTournamentAward()) {
        processTournamentAward(*award);
        logic.onTournamentAwardProcessed();
    } else if (logic.getPlayer().getFirstLuckCard()) {
        // Unlike the other branches, this one reports nothing back to LogicMan here.
        processLuckCardLottery();
    } else if (const auto* announcement = logic.getAnnouncement()) {
        processAnnouncement(*announcement);
        logic.onAnnouncementProcessed();
    }
}

// News that opened on a hub on its way out would leave the queue unseen.
bool UICubehall::canShowNews() const {
    return haveFocus() && !isSwitching() && !engine::Director::getInstance().isChangingScene();
}

void UICubehall::processGameOver(const GameMatch& match) {
    // A match the player gave up opens nothing, but tick still marks it as processed.
    if (match.getStatus() == MatchStatus::OpponentRefused)
        showMsgBox(localize("cubehall.refused", match.opponent.name));
    else if (match.getStatus() == MatchStatus::StartTimedOut)
        showMsgBox(localize("cubehall.waittimeout", match.opponent.name));
    else if (match.getStatus() != MatchStatus::GaveUp)
        showDialog(createResultDialog(match));
}

void UICubehall::processLiveGameOver(const LiveGameMatch& match) {
    if (match.getStatus() != LiveStatus::GaveUp)
        showDialog(createResultDialog(match));
}

void UICubehall::processTournamentAward(const LogicMan::TournamentAward& award) {
    if (const auto dialog = UITournamentAward::create()) {
        dialog->setTournamentID(award.tournamentId);
        dialog->setRank(award.rank);
        dialog->setPrizeCount(award.prize);
        showDialog(dialog);
    }
}

void UICubehall::processLuckCardLottery() {
    // Dereferences the first card unchecked, so call it only after a test like the one in tick.
    showLuckCards(*this, *LogicMan::getInstance().getPlayer().getFirstLuckCard());
}

void UICubehall::processAnnouncement(const LogicMan::Announcement& announcement) {
    if (const auto dialog = UIAnnouncement::create()) {
        dialog->setTitle(announcement.title);
        dialog->setContent(announcement.content);
        showDialog(dialog);
    }
}

void UICubehall::periodShowNewbieGuide() {
    // Returning before unschedule leaves the timer running, so the guide is tried again until the
    // hub can show it.
    if (!canShowNews())
        return;
    showMsgBox(localize("newbieguide.firstenter"), MsgBoxType::OkCancel, &UICubehall::onMsgBoxNewbieGuide);
    unschedule(kNewbieGuideTimer);
    LogicMan::getInstance().clearFirstInstall();
}

void UICubehall::onMsgBoxNewbieGuide(MsgBoxResult result) {
    // The wizard is pushed on the history. Any other answer counts as skipping the guide, and ends
    // with a parting message.
    if (result == MsgBoxResult::Ok)
        return switchTo(createPanelByID(PanelId::NewbieWizard), Transition::MoveInFromBottom, History::Push);
    Track::newbieGuide(Track::GuideStep::SkippedAtStart);
    showMsgBox(localize("newbieguide.exit"));
}
