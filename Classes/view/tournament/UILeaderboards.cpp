/*
 * Shows two tournament rankings as tabs over one list. The paged list calls back for the record
 * count, for a row and for a further page, and these callbacks go by m_tab, so one list serves
 * both tabs. The standings themselves lie in the player's tournament data: requests go to the
 * server, the update event brings the new rows to the list, and leaving the screen clears the
 * records.
 */
#include "Classes/view/tournament/UILeaderboards.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/base/PanelFactory.h"

#include <fmt/format.h>

namespace {

constexpr auto kMainPath = "ImageView_Back/ImageView_Main";
constexpr int64_t kRequestPause = 3;

/// The cups of the first three ranks.
constexpr std::array kCups{"Cubehall/Tournament/gold.png", "Cubehall/Tournament/silver.png",
                           "Cubehall/Tournament/copper.png"};

/// Gives a widget the window's height less `inset`, with its lower edge at `bottom`.
void stretch(ui::Widget& widget, float windowHeight, float inset, float bottom) {
    // The height has to be set first, since the position depends on it. With a window of 800, an
    // inset of 206 and a bottom of 7, the height is 594, and an anchor at the middle puts y at 7 +
    // 297 = 304.
    widget.setHeight(windowHeight - inset);
    widget.setPositionY(bottom + widget.getAnchorPoint().y * widget.getContentSize().height);
}

} // namespace

void UILeaderboards::onLocalize() {
    addWidgetToLocalizeList("ImageView_Back/ImageView_Top/ImageView_Title/Label_Text");
    addWidgetsToLocalizeList(kMainPath,
                             {"ImageView_Current/Label_Text", "ImageView_Global/Label_Text", "Panel_Empty/Label_Text"});
}

void UILeaderboards::onAdjustLayout() {
    constexpr float kMyRankDrop = 35;
    const float height = getWinSize().height;
    ui::Widget& main = get(kMainPath);
    ui::Widget& listBack = main.get("ImageView_ListBack");
    stretch(main, height, /*inset=*/206, /*bottom=*/7);
    stretch(listBack, height, /*inset=*/230, /*bottom=*/5);
    stretch(main.get("ListView_Main"), height, /*inset=*/270, /*bottom=*/8);
    // Reads the box of the list's background, so it has to follow the stretch above. At a window
    // height of 800 that background reaches from 5 to 575, which puts the rank at 540.
    main.get("ImageView_MyRankBack").setPositionY(listBack.getBoundingBox().maxY() - kMyRankDrop);
}

bool UILeaderboards::doInit() {
    ui::Widget& main = get(kMainPath);
    m_list = &main.get<ui::ListView>("ListView_Main");
    m_currentRow = takeTemplate("Template_Current");
    m_globalRow = takeTemplate("Template_Global");
    m_pages.bind(
        *this, *m_list,
        {.countRecords = [this] { return getTournamentData().getTournamentStandingCount(m_tab); },
         .addRow = [this](int index) { addStandingItem(*getTournamentData().getTournamentStanding(index, m_tab)); },
         .requestPage = [this](int index) { return requestPage(index); }},
        &main.get("Panel_Empty"));

    onClick("ImageView_Back/ImageView_Top/Button_Close", &UILeaderboards::onBtnClose);
    onClick(getTabHeader(Leaderboard::Current), &UILeaderboards::onBtnCurrent);
    onClick(getTabHeader(Leaderboard::Global), &UILeaderboards::onBtnGlobal);
    return true;
}

void UILeaderboards::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    updateMyRank();
    // Called directly, as if the player had pulled the list, to bring in the first page.
    m_pages.onListBounceBottom();
    listen(kEventTypeTournamentStandings, &UILeaderboards::onEventLeaderboardUpdate);
}

void UILeaderboards::onExit() {
    getTournamentData().clearTournamentStandings();
    UIBase::onExit();
}

void UILeaderboards::onBtnClose(Ref*) {
    switchTo(createPanelByID(PanelId::Tournaments), Transition::MoveInFromLeft);
}

Tournament& UILeaderboards::getTournamentData() {
    return LogicMan::getInstance().getPlayer().tournament;
}

ui::ImageView& UILeaderboards::getTabHeader(Leaderboard tab) const {
    return get(kMainPath).get<ui::ImageView>(tab == Leaderboard::Global ? "ImageView_Global" : "ImageView_Current");
}

void UILeaderboards::selectTab(Leaderboard tab) {
    // Going on with the same tab would take one header as both former and selected, and clear the
    // list for nothing.
    if (tab == m_tab)
        return;
    // m_tab changes first, because updateMyRank() and the page callbacks work with it.
    ui::ImageView& former = getTabHeader(std::exchange(m_tab, tab));
    former.loadTexture("Cubehall/Leaderboards/Tap2.png");
    former.setZOrder(0);
    ui::ImageView& selected = getTabHeader(tab);
    selected.loadTexture("Cubehall/Leaderboards/Tap1.png");
    selected.setZOrder(1);

    auto& formerText = former.get<ui::Text>("Label_Text");
    auto& selectedText = selected.get<ui::Text>("Label_Text");
    // The two captions swap colours. One colour has to be saved before it is overwritten, or both
    // would end up alike.
    const Color highlight = formerText.getStyle().color;
    formerText.setTextColor(selectedText.getStyle().color);
    selectedText.setTextColor(highlight);

    updateMyRank();
    m_pages.clear();
    m_pages.onListBounceBottom();
}

// After a request at second 100, those at 101 and 102 are refused and one at 103 goes out, or
// sooner if addStandingItem() has set the time back to 0.
bool UILeaderboards::requestPage(int index) {
    // Within the pause only a bounce after it asks again; a tab opened meanwhile stays empty until then.
    if (serverNow() - m_lastRequestTime < kRequestPause)
        return false;
    m_lastRequestTime = serverNow();
    MsgMan& requests = MsgMan::getInstance();
    return m_tab == Leaderboard::Global ? requests.getGlobalTournamentStandings(index)
                                        : requests.getCurrentTournamentStandings(index);
}

void UILeaderboards::onEventLeaderboardUpdate() {
    updateMyRank();
    m_pages.onPageArrived();
}

void UILeaderboards::updateMyRank() {
    const bool isGlobal = m_tab == Leaderboard::Global;
    const int rank = getTournamentData().myCurRank;
    // Either the rank or the caption shows, not both: the rank on the current tab from 1 up,
    // otherwise a caption, which on the global tab does not depend on the rank.
    const bool showsRank = !isGlobal && rank >= 1;
    ui::Widget& main = get(kMainPath);
    main.get("ImageView_MyRankBack").setVisible(showsRank);
    main.get<ui::Text>("ImageView_MyRankBack/Label_MyRank").setString(localize("My Rank: %d", rank));

    auto& caption = main.get<ui::Text>("Label_Caption");
    caption.setVisible(!showsRank);
    caption.setString(localize(isGlobal ? "leaderboards.global.caption" : "leaderboards.unranked"));
}

void UILeaderboards::addStandingItem(const TournamentStanding& standing) {
    const bool isGlobal = m_tab == Leaderboard::Global;
    // Ranks 1 to 3 get a medal picture, others their number. The same range keeps the index into
    // kCups valid: rank 3 takes entry 2, the copper cup.
    const bool isOnPodium = standing.rank >= 1 && standing.rank <= std::ssize(kCups);
    const RefPtr<ui::Widget> row = (isGlobal ? m_globalRow : m_currentRow)->clone();

    auto& medal = row->get<ui::ImageView>("ImageView_Rank");
    auto& rank = row->get<ui::Text>("Label_Rank");
    medal.setVisible(isOnPodium);
    rank.setVisible(!isOnPodium);
    if (isOnPodium)
        medal.loadTexture(fmt::format("Cubehall/Leaderboards/{}.png", standing.rank));
    else
        rank.setString(std::to_string(standing.rank));

    row->get("ImageView_Sel").setVisible(standing.userName == LogicMan::getInstance().getPlayer().name);
    PortraitHelper::getInstance().loadPortrait(&row->get<ui::ImageView>("ImageView_PortraitBack/ImageView_Portrait"),
                                               standing.portrait);
    row->get<ui::Text>("Label_Name").setString(standing.userName);
    row->get<ui::Text>("Label_Score").setString(std::to_string(standing.score));

    // The cup is looked up just in the global row and the prize just in the current one, so
    // neither template needs the other's widget.
    if (isGlobal) {
        auto& cup = row->get<ui::ImageView>("ImageView_Cup");
        cup.setVisible(isOnPodium);
        if (isOnPodium)
            cup.loadTexture(kCups.at(static_cast<std::size_t>(standing.rank - 1)));
    } else {
        row->get<ui::Text>("Label_Diamond").setString(std::to_string(standing.getPrize()));
    }
    m_list->pushBackItem(row);
    // Rows have come, so the next page need not wait out the pause; an answer without rows leaves
    // it in force.
    m_lastRequestTime = 0;
}
