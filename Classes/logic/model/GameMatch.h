#pragma once

#include "Classes/logic/model/Duel.h"
#include "Classes/logic/rules/MatchStatus.h"

#include <memory>
#include <vector>

struct GamblingDataItem;

/// A turn-based match, against another player or between two players on this device.
class GameMatch : public qel::Record<GameMatch, Duel> {
public:
    /// One side's score card, with the gifts that this side has received.
    struct GamblingData : qel::Record<GamblingData>, ScoreCard {
        static constexpr int kNoGift = -1;

        int64_t userId = 0;
        int64_t lastGiftId = kNoGift;
        std::vector<int64_t> newGiftIds; ///< Received and not yet shown.

        GamblingData& operator=(const GamblingDataItem& item);

        static void fields(auto& self, auto&& field) {
            field("useId", self.userId);
            ScoreCard::fields(self, field);
            field("lastGiftId", self.lastGiftId);
            field("newGiftList", self.newGiftIds);
        }
    };

    GamblingData myData; ///< In a local match, the first player's.
    GamblingData oppData;
    bool stakeShown = false;
    bool newGift = false;
    bool isLocal = false;

    /// A match for no stake against "Player 2", with the first player to move.
    static GameMatch againstSecondPlayer(int64_t matchId);

    const ScoreCard& card(Side side) const override { return side == Side::Mine ? myData : oppData; }

    MatchStatus getStatus() const { return m_status; }
    /// A new status clears the roll and moves the match to the player's fitting list.
    void setStatus(MatchStatus status);

    bool isMyTurn() const { return m_status == MatchStatus::Invited || m_status == MatchStatus::MyTurn; }
    bool isOppTurn() const {
        return m_status == MatchStatus::WaitingForAccept || m_status == MatchStatus::OpponentTurn;
    }
    bool isOver() const { return isFinished(m_status); }
    /// Whether I am about to make the very first move of the match.
    bool isMyFirstTurn() const { return m_status == MatchStatus::MyTurn && myData.isBlank() && oppData.isBlank(); }
    /// Whether the stakes have yet to be shown going into the pot.
    bool needGoldAnim() const { return myData.isBlank() && !stakeShown; }

    /// Scores the roll in that box for the side to move, and passes the turn.
    void playBox(Box box);

    static void fields(auto& self, auto&& field) {
        field("status", self.m_status);
        field("my_data", self.myData);
        field("opp_data", self.oppData);
        field("gold_anim", qel::asInteger(self.stakeShown));
        field("new_gift", qel::asInteger(self.newGift));
        field("localgame", qel::asInteger(self.isLocal));
    }

private:
    MatchStatus m_status = MatchStatus::None;
};

/// Keeps a match alive for a screen, also after the player's record has let it go.
using GameMatchPtr = std::shared_ptr<GameMatch>;
