#pragma once

#include "Classes/logic/model/Duel.h"
#include "Classes/logic/rules/MatchStatus.h"

#include <memory>

struct LiveGamblingDataItem;

/// A match that both players play at the same time, under a turn timer. Its id is 0 while none runs.
class LiveGameMatch : public qel::Record<LiveGameMatch, Duel> {
public:
    /// One side's score card.
    struct GamblingData : qel::Record<GamblingData>, ScoreCard {
        int64_t userId = 0;

        GamblingData& operator=(const LiveGamblingDataItem& item);

        static void fields(auto& self, auto&& field) {
            field("useId", self.userId);
            ScoreCard::fields(self, field);
        }
    };

    int64_t timestamp = 0; ///< That of the server's last data; the progress poll sends it back.
    int betTheme = 0;      ///< The bet as it was chosen, which selects the table.
    GamblingData myData;
    GamblingData oppData;

    const ScoreCard& card(Side side) const override { return side == Side::Mine ? myData : oppData; }

    LiveStatus getStatus() const { return m_status; }
    /// A new status clears the roll.
    void setStatus(LiveStatus status);

    bool isMyTurn() const { return m_status == LiveStatus::MyTurn; }
    bool isOppTurn() const { return m_status == LiveStatus::OpponentTurn; }
    bool isOver() const { return isFinished(m_status); }

    /// Ends the match in this record. The theme and the cards stay until the next match replaces them.
    void resetData();

    static void fields(auto& self, auto&& field) {
        field("timestamp", self.timestamp);
        field("bet_theme", self.betTheme);
        field("status", self.m_status);
        field("my_data", self.myData);
        field("opp_data", self.oppData);
    }

private:
    LiveStatus m_status = LiveStatus::None;
};

using LiveGameMatchPtr = std::shared_ptr<LiveGameMatch>;
