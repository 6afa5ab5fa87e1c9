#include "Classes/view/hub/HubList.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/base/Me.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/hub/MatchRow.h"

#include <algorithm>
#include <unordered_set>

namespace {

using Section = HubList::Section;

constexpr std::array kSectionsFromTop = {Section::Tournaments, Section::MyTurn, Section::TheirTurn, Section::Finished};

RefPtr<ui::Widget> take(ui::Widget& back, std::string_view name) {
    RefPtr<ui::Widget> model = &back.get(name);
    model->removeFromParent();
    return model;
}

} // namespace

HubList::HubList(ui::ListView& view, ui::Widget& back, TapHandler onTap)
    : m_view(view), m_emptyNote(back.get("Panel_Empty")), m_titleModel(take(back, "Template_Title")),
      m_onTap(std::move(onTap)) {
    const auto playable = take(back, "Template_MyTurn");
    const auto waiting = take(back, "Template_OppTurn");
    addNudgeRing(*waiting);
    m_sections = {{{"My Turn", playable, "ImageView_Back/Button_Play", {}},
                   {"Their Turn", waiting, "ImageView_Back/Button_Nudge", {}},
                   {"Game Over", take(back, "Template_GameOver"), "ImageView_Back/Button_Rematch", {}},
                   {"Tournament", playable, "ImageView_Back/Button_Play", {}}}};
}

void HubList::update(bool playSoundOnNew) {
    updateGameList(Section::MyTurn, me().getMyTurnMatches(), playSoundOnNew);
    updateGameList(Section::TheirTurn, me().getTheirTurnMatches(), false);
    updateGameList(Section::Finished, me().getFinishedMatches(), false);
    updateTournamentList();
    m_emptyNote.setVisible(std::ranges::all_of(m_sections, [](const Rows& rows) { return rows.ids.empty(); }));
}

void HubList::setDark(bool dark) {
    m_isDark = dark;
    for (int row = 0; row < getRowCount(Section::TheirTurn); ++row)
        setNudgeRingVisible(getRow(Section::TheirTurn, row), !dark);
}

int HubList::calcRealIndex(Section section, int row) const {
    // The main buttons come first, and the settings and help buttons before TheirTurn.
    int title = section == Section::Tournaments || section == Section::MyTurn ? 1 : 2;
    for (const Section above : kSectionsFromTop) {
        if (above == section)
            break;
        if (const int rows = getRowCount(above); rows > 0)
            title += 1 + rows;
    }
    return row < 0 ? title : title + 1 + row;
}

std::optional<HubList::Place> HubList::calcTypedIndex(int listIndex) const {
    for (const Section section : kSectionsFromTop) {
        const int row = listIndex - calcRealIndex(section, 0);
        if (row >= 0 && row < getRowCount(section))
            return Place{section, row};
    }
    return std::nullopt;
}

int HubList::getRowCount(Section section) const {
    return static_cast<int>(m_sections[static_cast<size_t>(section)].ids.size());
}

ui::Widget& HubList::getRow(Section section, int row) const {
    return *m_view.getItem(calcRealIndex(section, row));
}

void HubList::updateGameList(Section section, const Player::MatchList& matches, bool playSoundOnNew) {
    Player::MatchList sorted = matches;
    std::ranges::sort(sorted, MatchCompare());
    std::vector<int64_t> ids;
    for (const GameMatchPtr& match : sorted)
        ids.push_back(match->id);

    const std::vector<int64_t> newIds = pruneTo(section, std::move(ids));
    for (int row = 0; const int64_t id : rowsOf(section).ids)
        updateMatchItem(section, row++, id);
    for (const int64_t id : newIds)
        addMatchItem(section, *me().getMatchByID(id));
    if (playSoundOnNew && !newIds.empty())
        UIBase::playSound("audio/my_turn.mp3");
}

void HubList::addMatchItem(Section section, const GameMatch& match) {
    ui::Widget& row = addRow(section, match.id);
    row.get("ImageView_Back/ImageView_Portrait").setClickListener([this, section, id = match.id](ui::Widget*) {
        m_onTap(section, id, Target::Portrait);
    });
    drawMatchRow(row, match);
    if (section == Section::TheirTurn)
        setNudgeRingVisible(row, !m_isDark);
}

void HubList::updateMatchItem(Section section, int row, int64_t matchId) {
    drawMatchRow(getRow(section, row), *me().getMatchByID(matchId));
}

void HubList::updateTournamentList() {
    std::vector<int64_t> ids;
    for (const TournamentMatchPtr& run : me().tournament.getTournamentMatches())
        ids.push_back(run->serialNumber);
    std::ranges::sort(ids);

    const std::vector<int64_t> newIds = pruneTo(Section::Tournaments, std::move(ids));
    for (int row = 0; const int64_t id : rowsOf(Section::Tournaments).ids)
        updateTournamentItem(row++, id);
    for (const int64_t id : newIds)
        addTournamentItem(*me().tournament.getTournamentMatchByID(id));
}

void HubList::addTournamentItem(const TournamentMatch& run) {
    drawTournamentRow(addRow(Section::Tournaments, run.serialNumber), run);
}

void HubList::updateTournamentItem(int row, int64_t serialNumber) {
    drawTournamentRow(getRow(Section::Tournaments, row), *me().tournament.getTournamentMatchByID(serialNumber));
}

std::vector<int64_t> HubList::pruneTo(Section section, std::vector<int64_t> ids) {
    std::unordered_set<int64_t> withoutRow(ids.begin(), ids.end());
    for (int row = getRowCount(section) - 1; row >= 0; --row) {
        if (withoutRow.erase(rowsOf(section).ids[static_cast<size_t>(row)]) == 0)
            removeMatchItem(section, row);
    }
    std::erase_if(ids, [&](int64_t id) { return !withoutRow.contains(id); });
    return ids;
}

ui::Widget& HubList::addRow(Section section, int64_t id) {
    Rows& rows = rowsOf(section);
    if (rows.ids.empty()) {
        const auto title = m_titleModel->clone();
        title->get<ui::Text>("ImageView_Back/Label_Title").setString(localize(rows.titleKey));
        m_view.insertItem(title, calcRealIndex(section, kTitle));
    }
    const auto row = rows.model->clone();
    row->get(rows.buttonPath).setClickListener([this, section, id](ui::Widget*) {
        m_onTap(section, id, Target::Button);
    });
    row->setTouchListener([this, section, id](ui::Widget* sender, ui::TouchPhase phase) {
        onTouchMainList(*sender, phase, section, id);
    });
    m_view.insertItem(row, calcRealIndex(section, 0));
    rows.ids.insert(rows.ids.begin(), id);
    return *row;
}

void HubList::removeMatchItem(Section section, int row) {
    std::vector<int64_t>& ids = rowsOf(section).ids;
    m_view.removeItem(calcRealIndex(section, row));
    ids.erase(ids.begin() + row);
    if (ids.empty())
        m_view.removeItem(calcRealIndex(section, kTitle));
}

void HubList::onTouchMainList(ui::Widget& row, ui::TouchPhase phase, Section section, int64_t id) {
    if (phase != ui::TouchPhase::Moved)
        setRowPressed(row, phase == ui::TouchPhase::Began);
    if (section == Section::Finished && followSwipe(row, phase, [this, id] { deleteGameOver(id); }))
        return;
    if (phase == ui::TouchPhase::Ended)
        m_onTap(section, id, Target::Row);
}

void HubList::deleteGameOver(int64_t matchId) {
    me().removeGameMatch(matchId);
    update(/*playSoundOnNew=*/false);
}
