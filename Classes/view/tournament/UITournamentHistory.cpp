/*
 * Lists the player's past tournaments page by page. The paged list calls back for the record
 * count, for a row and for more records, and each request continues from the last record held. The
 * records lie in the player's tournament data, not in the screen, which clears them when it is
 * left.
 */
#include "Classes/view/tournament/UITournamentHistory.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/tournament/UITournaments.h"

namespace {

constexpr auto kListPath = "ImageView_Back/ListView_Main";
constexpr float kHeightBesideList = 270;
constexpr float kListBottom = 12;
constexpr float kGapUnderTop = 8;

Tournament& getTournamentData() {
    return LogicMan::getInstance().getPlayer().tournament;
}

const std::vector<TournamentHistory>& records() {
    return getTournamentData().getTournamentHistories();
}

// The last record held tells the server where to go on; with none yet, the current tournament's id
// does. Holding 9, 8 and 7, the list asks with 7.
bool requestOlderRecords() {
    return MsgMan::getInstance().getTournamentHistory(records().empty() ? getTournamentData().tournamentId
                                                                        : records().back().tournamentId);
}

} // namespace

void UITournamentHistory::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Top/ImageView_Title/Label_Text", "Panel_Empty/Label_Text",
                                                "ImageView_Head/Label_Title", "ImageView_Head/Label_Desc"});
    addWidgetsToLocalizeList("Template_Item/ImageView_Back",
                             {"Label_ScoreTitle", "Label_RankTitle", "Label_PrizeTitle"});
}

void UITournamentHistory::onAdjustLayout() {
    const float windowHeight = getWinSize().height;
    ui::Widget& list = get(kListPath);
    list.setHeight(windowHeight - kHeightBesideList);
    list.setPositionY(kListBottom);

    ui::Widget& head = get("ImageView_Back/ImageView_Head");
    const float topHeight = get("ImageView_Back/ImageView_Top").getContentSize().height;
    // Half of the head's height is taken off because y is meant for its middle. With a window of
    // 800, a top of 100 and a head of 40, this gives 800 - 100 - 8 - 20 = 672.
    head.setPositionY(windowHeight - topHeight - kGapUnderTop - head.getContentSize().height / 2);
}

bool UITournamentHistory::doInit() {
    bindWidget(m_list, kListPath);
    m_rowTemplate = takeTemplate("Template_Item");
    // The request callback ignores the page index, as it goes by the id of a record and not by a
    // position.
    m_pages.bind(*this, *m_list,
                 {.countRecords = [] { return static_cast<int>(records().size()); },
                  .addRow = [this](int index) { addHistoryItem(*getTournamentData().getTournamentHistory(index)); },
                  .requestPage = [](int) { return requestOlderRecords(); }},
                 &get("ImageView_Back/Panel_Empty"));
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UITournamentHistory::onBtnClose);
    return true;
}

void UITournamentHistory::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    // Starts the first page without waiting for the player to pull the list.
    m_pages.onListBounceBottom();
    listen(kEventTypeTournamentHistory, &UITournamentHistory::onEventTournamentHistory);
}

void UITournamentHistory::onExit() {
    // With the records gone, a later request starts again from the current tournament's id rather
    // than from an old record.
    getTournamentData().clearTournamentHistories();
    UIBase::onExit();
}

void UITournamentHistory::addHistoryItem(const TournamentHistory& record) {
    const RefPtr<ui::Widget> row = m_rowTemplate->clone();
    const ui::Widget& card = row->get("ImageView_Back");
    // The portrait is the player's own and so the same on each row; the record supplies the other
    // values.
    PortraitHelper::getInstance().loadPortrait(&card.get<ui::ImageView>("ImageView_Portrait"),
                                               LogicMan::getInstance().getPlayer().portrait);
    card.get<ui::Text>("Label_Date").setString(GameUtil::getTournamentName(record.tournamentId));
    card.get<ui::Text>("Label_Score").setString(std::to_string(record.score));
    card.get<ui::Text>("Label_Rank").setString(std::to_string(record.rank));
    card.get<ui::Text>("Label_Prize").setString(std::to_string(record.prize));
    m_list->pushBackItem(row);
}

void UITournamentHistory::onBtnClose(Ref*) {
    switchTo(UITournaments::create(), Transition::MoveInFromLeft);
}
