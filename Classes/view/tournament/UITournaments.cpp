/*
 * Shows the current tournament's name, the player's score and rank, the prize bands and a
 * countdown, and leads on to the other tournament screens. doInit fills the page once; after the
 * enter transition followTournament keeps it current, with onTick renewing the countdown. Entering
 * goes through the inherited onBtnEnter, and the start event is tracked here before the base class
 * handles it.
 */
#include "Classes/view/tournament/UITournaments.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/view/base/PanelFactory.h"

#include <fmt/format.h>

namespace {

constexpr auto kPagePath = "ImageView_Back/ScrollView_Main/ImageView_Rank";
constexpr int kPrizeRows = 5;

// Anything below 1 reads as not entered, for score and rank alike: 0 gives the text, 1 gives "1".
std::string numberOrNotEntered(int number) {
    return number < 1 ? localize("Not Entered") : std::to_string(number);
}

} // namespace

void UITournaments::onLocalize() {
    addWidgetToLocalizeList("ImageView_Back/ImageView_Top/ImageView_Title/Label_Text");
    addWidgetsToLocalizeList(kPagePath, {"Label_Today", "Label_MyHighScore", "Label_MyRank", "Label_TitleRank",
                                         "Label_TitlePrize", "Button_EnterNow/ImageView_Text/Label_Text",
                                         "Button_Leaderboards", "Button_MyTournaments"});
}

void UITournaments::onAdjustLayout() {
    // The scroll view takes what the top bar leaves: 1036 in a window of 1136 with a bar of 100.
    const float topHeight = get("ImageView_Back/ImageView_Top").getContentSize().height;
    get("ImageView_Back/ScrollView_Main").setHeight(getWinSize().height - topHeight);
}

bool UITournaments::doInit() {
    bindWidget(m_page, kPagePath);
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UITournaments::onBtnClose);
    onClick(m_page->get("Button_EnterNow"), &UITournaments::onBtnEnterNow);
    onClick(m_page->get("Button_Leaderboards"), &UITournaments::onBtnLeaderboards);
    onClick(m_page->get("Button_MyTournaments"), &UITournaments::onBtnMyTournaments);
    // Filled here so that the page does not slide in with blank labels, as followTournament waits
    // for the transition to end.
    updateData();
    return true;
}

void UITournaments::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    followTournament();
}

void UITournaments::updateData() {
    const Tournament& tournament = getTournamentData();
    m_page->get<ui::Text>("Label_Name").setString(GameUtil::getTournamentName(tournament.tournamentId));
    m_page->get<ui::Text>("Label_CurScore").setString(numberOrNotEntered(tournament.myHighestScore));
    m_page->get<ui::Text>("Label_CurRank").setString(numberOrNotEntered(tournament.myCurRank));
    showPrizes();
    // The record's time serves for the first display; from then on onTick asks LogicMan for the
    // time left.
    showTimeLeft(tournament.leftTime);
}

void UITournaments::showPrizes() {
    for (int index = 0; index < kPrizeRows; ++index) {
        // Rows are named from 1 and bands counted from 0, so band 2 fills ImageView_Rank3. A row
        // without a band is hidden.
        ui::Widget& row = m_page->get(fmt::format("ImageView_Rank{}", index + 1));
        const TournamentPrizeConfigItem* band = ConfigMan::getInstance().getTournamentPrize(index);
        row.setVisible(band != nullptr);
        if (!band)
            continue;
        row.get<ui::Text>("Label_Prize").setString(std::to_string(band->prize));
        // The first row gets no range text. For the others, a band from 4 to 10 reads "No.4~10".
        if (index > 0)
            row.get<ui::Text>("Label_Range").setString(formatText("No.%d~%d", {band->rankBegin, band->rankEnd}));
    }
}

void UITournaments::showTimeLeft(int seconds) {
    m_page->get<ui::Text>("Button_EnterNow/Label_LeftTime")
        .setString(localize("%s left to enter", GameUtil::getTimeLeft(seconds)));
}

void UITournaments::onTick() {
    showTimeLeft(LogicMan::getInstance().getTournamentLeftTime());
}

void UITournaments::onEventTournamentStart() {
    // Without a sent entry there is nothing to track, but the base class handles the start either
    // way.
    if (m_sentEntry)
        Track::startTournament(*m_sentEntry);
    UITournamentEntry::onEventTournamentStart();
}

void UITournaments::onBtnLeaderboards() {
    // Made by its id, so this file needs no header of the screen it opens. Deeper screens come in
    // from the right, and the hub comes back from the left.
    switchTo(createPanelByID(PanelId::Leaderboards), Transition::MoveInFromRight);
}

void UITournaments::onBtnMyTournaments() {
    switchTo(createPanelByID(PanelId::TournamentHistory), Transition::MoveInFromRight);
}

void UITournaments::onBtnClose(Ref*) {
    switchTo(createPanelByID(PanelId::Hub), Transition::MoveInFromLeft);
}
