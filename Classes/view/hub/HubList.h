#pragma once

#include "Classes/logic/model/Player.h"
#include "Classes/view/base/EngineNames.h"

#include <array>
#include <optional>

/// The order in which new matches are added to a section, each above the one before: the longest waiting first.
struct MatchCompare {
    bool operator()(const GameMatchPtr& a, const GameMatchPtr& b) const { return GameMatchSorter()(b, a); }
};

/// The sections of the hub's list, whose rows it keeps in step with the player's matches by id. From the top, the list
/// holds the hub's main buttons, Tournaments, MyTurn, the settings and help buttons, TheirTurn and Finished.
class HubList {
public:
    enum class Section { MyTurn, TheirTurn, Finished, Tournaments };
    /// The part of a row that was tapped. The button is Play, Nudge or Rematch.
    enum class Target { Row, Button, Portrait };

    /// Stands for a section's title in the place of a row.
    static constexpr int kTitle = -1;

    struct Place {
        Section section;
        int row;
    };

    /// The id is a match's, or the serial number of a tournament run.
    using TapHandler = std::function<void(Section section, int64_t id, Target target)>;

    /// Takes the row templates out of `back`, which also holds the note for a list without matches.
    HubList(ui::ListView& view, ui::Widget& back, TapHandler onTap);

    /// Brings every section up to date.
    void update(bool playSoundOnNew);
    /// Hides the nudge rings while a dialog dims the hub.
    void setDark(bool dark);

    /// The index in the list view of a section's row or title.
    [[nodiscard]] int calcRealIndex(Section section, int row) const;
    /// The inverse, for rows only.
    [[nodiscard]] std::optional<Place> calcTypedIndex(int listIndex) const;

private:
    /// What a section is made of, and the ids of its rows from the top.
    struct Rows {
        const char* titleKey;
        RefPtr<ui::Widget> model;
        const char* buttonPath;
        std::vector<int64_t> ids;
    };

    [[nodiscard]] Rows& rowsOf(Section section) { return m_sections[static_cast<size_t>(section)]; }
    [[nodiscard]] int getRowCount(Section section) const;
    [[nodiscard]] ui::Widget& getRow(Section section, int row) const;

    void updateGameList(Section section, const Player::MatchList& matches, bool playSoundOnNew);
    void addMatchItem(Section section, const GameMatch& match);
    void updateMatchItem(Section section, int row, int64_t matchId);
    void updateTournamentList();
    void addTournamentItem(const TournamentMatch& run);
    void updateTournamentItem(int row, int64_t serialNumber);

    /// Removes the rows whose ids are not among those, and gives those that have no row yet, in their order.
    std::vector<int64_t> pruneTo(Section section, std::vector<int64_t> ids);
    ui::Widget& addRow(Section section, int64_t id);
    void removeMatchItem(Section section, int row);

    void onTouchMainList(ui::Widget& row, ui::TouchPhase phase, Section section, int64_t id);
    void deleteGameOver(int64_t matchId);

    ui::ListView& m_view;
    ui::Widget& m_emptyNote;
    RefPtr<ui::Widget> m_titleModel;
    std::array<Rows, 4> m_sections;
    TapHandler m_onTap;
    bool m_isDark = false;
};
