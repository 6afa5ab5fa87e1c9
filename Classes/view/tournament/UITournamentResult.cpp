/*
 * Shows the score of the last run, the prize for the player's present rank and the score in first
 * place, then presents what else the run has earned. onEnter starts following the tournament, and
 * the ticks look for a global rank award and a luck card draw. Both wait for the screen to have
 * focus, so a dialog is not opened over another. Ticks and listeners stop as soon as the exit
 * transition starts.
 */
#include "Classes/view/tournament/UITournamentResult.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/board/UISurprizeBase.h"
#include "Classes/view/tournament/UITournamentLottery.h"
#include "Classes/view/tournament/UITournaments.h"

namespace {

constexpr auto kResultPath = "ImageView_Back/ImageView_Main";
constexpr float kGapAboveResult = 6;

} // namespace

void UITournamentResult::onLocalize() {
    addWidgetToLocalizeList("ImageView_Back/ImageView_Top/ImageView_Title/Label_Text");
    addWidgetsToLocalizeList(kResultPath,
                             {"ImageView_Title/Label_Text", "ImageView_Score/Label_Desc1", "Button_EnterAgain"});
}

void UITournamentResult::onAdjustLayout() {
    ui::Widget& main = get(kResultPath);
    const float topHeight = get("ImageView_Back/ImageView_Top").getContentSize().height;
    // The position is that of the panel's centre, hence the half height. In a window 1136 high,
    // with a top bar of 100 and a panel of 600, it is 1136 - 100 - 6 - 300 = 730.
    main.setPositionY(getWinSize().height - topHeight - kGapAboveResult - main.getContentSize().height / 2);
}

bool UITournamentResult::doInit() {
    const ui::Widget& main = get(kResultPath);
    m_score = &main.get("ImageView_Score");
    m_firstPlace = &main.get("ImageView_First");
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UITournamentResult::onBtnClose);
    onClick(main.get("Button_EnterAgain"), &UITournamentResult::onBtnEnterAgain);
    return true;
}

void UITournamentResult::onEnter() {
    UIBase::onEnter();
    followTournament();
}

void UITournamentResult::onExitTransitionDidStart() {
    // Stopped before the base class handles the exit, as a later tick could still open a dialog on
    // a screen that is leaving.
    unschedule(kTick);
    stopListening();
    UIBase::onExitTransitionDidStart();
}

void UITournamentResult::updateData() {
    const Tournament& tournament = getTournamentData();
    const ConfigMan& config = ConfigMan::getInstance();

    // Null for a rank that wins nothing, which shows the text for no prize.
    const TournamentPrizeConfigItem* myBand = config.getTournamentPrizeByRank(tournament.myCurRank);
    m_score->get<ui::Text>("Label_CurScore").setString(std::to_string(tournament.lastRunScore));
    m_score->get<ui::Text>("Label_HighScore")
        .setString(localize("tournamentresult.myhighscore", tournament.myHighestScore));
    m_score->get<ui::Text>("Label_Bonus")
        .setString(myBand ? localize("tournamentresult.prize", myBand->prize) : localize("tournamentresult.noprize"));

    // Bands are counted from 0 although ranks start at 1, so this is the band of first place. If
    // it is missing, its bonus label stays empty.
    const TournamentPrizeConfigItem* firstBand = config.getTournamentPrize(0);
    m_firstPlace->get<ui::Text>("Label_Title")
        .setString(localize(tournament.myCurRank == 1 ? "tournamentresult.first" : "tournamentresult.encourage"));
    m_firstPlace->get<ui::Text>("Label_FirstScore")
        .setString(localize("tournamentresult.firstscore", tournament.tournamentHighestScore));
    m_firstPlace->get<ui::Text>("Label_FirstBonus")
        .setString(firstBand ? localize("tournamentresult.firstbonus", firstBand->prize) : "");
}

void UITournamentResult::onTick() {
    LogicMan& logic = LogicMan::getInstance();
    if (const int rank = logic.getGlobalRankAward(); haveFocus() && rank > 0) {
        processGlobalRankAward(rank);
        // Marked as processed even if the rank has no prize and no dialog appeared; otherwise the
        // same rank would come up again on the next tick.
        logic.onGlobalRankAwardProcessed();
    }
    processLuckCardLottery();
}

void UITournamentResult::processLuckCardLottery() {
    Player& player = LogicMan::getInstance().getPlayer();
    // The draw is looked up by the run that earned it, so draws from other runs are not shown
    // here.
    const LuckCardDraw* draw = player.getLuckCardByMatchID(player.tournament.lastFinishedRun);
    if (!draw || !haveFocus())
        return;
    // The dialog can settle the draw, and so remove it, as soon as it is shown.
    const int64_t serialId = draw->serialId;
    showLuckCards(*this, *draw);
    // A screen that is leaving takes its dialog along, so the hub has to offer the draw again.
    if (!isSwitching())
        player.removeLuckCardByID(serialId);
}

void UITournamentResult::processGlobalRankAward(int rank) {
    const TournamentPrizeConfigItem* band = ConfigMan::getInstance().getGlobalRankPrizeByRank(rank);
    // A missing band yields a null dialog, so one test covers both a rank without a prize and a
    // failed creation.
    if (const auto dialog = band ? UISurprizeEnterGlobalRank::create() : nullptr) {
        dialog->setAwardCount(band->prize);
        showDialog(dialog);
    }
}

void UITournamentResult::onBtnClose(Ref*) {
    LogicMan::getInstance().cancelCurMatch();
    switchTo(UITournaments::create(), Transition::MoveInFromLeft);
}
