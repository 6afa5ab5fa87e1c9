#pragma once

/// Where a turn-based match stands, from the player's point of view.
enum class MatchStatus {
    None = 0,
    Invited = 1,          ///< The opponent's invitation waits for my answer.
    WaitingForAccept = 2, ///< I have made my first move, and the opponent has yet to accept.
    MyTurn = 3,
    OpponentTurn = 4,
    Draw = 5,
    Won = 6,
    OpponentGaveUp = 7,
    OpponentTimedOut = 8,
    Lost = 9,
    GaveUp = 10,
    TimedOut = 11,
    Refused = 12,
    OpponentRefused = 13,
    StartTimedOut = 14,
};

constexpr bool isFinished(MatchStatus status) {
    return status >= MatchStatus::Draw;
}

constexpr bool isWin(MatchStatus status) {
    return status >= MatchStatus::Won && status <= MatchStatus::OpponentTimedOut;
}

constexpr bool isLoss(MatchStatus status) {
    return status >= MatchStatus::Lost && status <= MatchStatus::TimedOut;
}

/// Where a live match stands, from the player's point of view.
enum class LiveStatus {
    None = 0,
    MyTurn = 1,
    OpponentTurn = 2,
    Draw = 3,
    Won = 4,
    OpponentGaveUp = 5,
    OpponentTimedOut = 6,
    Lost = 7,
    GaveUp = 8,
    TimedOut = 9,
};

constexpr bool isFinished(LiveStatus status) {
    return status >= LiveStatus::Draw;
}

constexpr bool isWin(LiveStatus status) {
    return status >= LiveStatus::Won && status <= LiveStatus::OpponentTimedOut;
}

constexpr bool isLoss(LiveStatus status) {
    return status >= LiveStatus::Lost && status <= LiveStatus::TimedOut;
}
