#pragma once

#include "Classes/logic/events/EventTypes.h"
#include "Classes/logic/model/GameMatch.h"
#include "Classes/logic/rules/Codes.h"
#include "framework/core/events/WEvent.h"

#include <string>
#include <utility>

namespace qel {
struct ShopProduct;
}

// The game's events that carry something. An event lives only while it is dispatched.

inline constexpr auto kEventTypeStartNewGame = "kEventTypeStartNewGame";
/// A match has become the current one and wants its board.
struct StartGameEvent : qel::WEvent {
    explicit StartGameEvent(GameMatchPtr opened) : WEvent(kEventTypeStartNewGame), match(std::move(opened)) {}

    GameMatchPtr match;
};

inline constexpr auto kEventTypeGameOver = "kEventTypeGameOver";
/// A match, not always the current one, or a tournament run has ended.
struct GameOverEvent : qel::WEvent {
    explicit GameOverEvent(GameMatchPtr ended) : WEvent(kEventTypeGameOver), match(std::move(ended)) {}

    GameMatchPtr match; ///< Null for a run.
};

inline constexpr auto kEventTypeMatchBuddy = "kEventTypeMatchBuddy";
/// The search for a random opponent has ended.
struct MatchBuddyFinishEvent : qel::WEvent {
    explicit MatchBuddyFinishEvent(bool hasFound) : WEvent(kEventTypeMatchBuddy), found(hasFound) {}

    bool found;
};

inline constexpr auto kEventTypeUpdateChatMsg = "kEventTypeUpdateChatMsg";
/// Chat lines have arrived.
struct ChatMsgUpdateEvent : qel::WEvent {
    explicit ChatMsgUpdateEvent(bool areNew) : WEvent(kEventTypeUpdateChatMsg), newMessages(areNew) {}

    bool newMessages; ///< False for an older page of the history.
};

inline constexpr auto kEventTypeReplyFriendInvite = "kEventTypeReplyFriendInvite";
/// The server has taken my answer to a friend invitation.
struct ReplyFriendInviteEvent : qel::WEvent {
    ReplyFriendInviteEvent(int64_t sender, bool answer)
        : WEvent(kEventTypeReplyFriendInvite), senderId(sender), accepted(answer) {}

    int64_t senderId;
    bool accepted;
};

/// Two players who have been brought together for a live match.
struct LivePairing {
    Opponent opponent;
    int64_t liveMatchId = 0;
    int bet = 0; ///< Each side's stake after the entry fee.
    int entryFee = 0;
};

inline constexpr auto kEventTypeLiveMatchMeResult = "kEventTypeLiveMatchMeResult";
/// The server's answer to my search for a live opponent.
struct LiveMatchMeResultEvent : qel::WEvent, LivePairing {
    LiveMatchMeResultEvent(bool isMatched, LivePairing pairing)
        : WEvent(kEventTypeLiveMatchMeResult), LivePairing(std::move(pairing)), matched(isMatched) {}

    bool matched;
};

inline constexpr auto kEventTypeLiveMatchMeOK = "kEventTypeLiveMatchMeOK";
/// A live opponent has been found.
struct LiveMatchMeOKEvent : qel::WEvent, LivePairing {
    explicit LiveMatchMeOKEvent(LivePairing pairing)
        : WEvent(kEventTypeLiveMatchMeOK), LivePairing(std::move(pairing)) {}
};

inline constexpr auto kEventTypeLiveMatchFriendReply = "kEventTypeLiveMatchFriendReply";
/// What became of a live challenge.
struct LiveMatchFriendReply : qel::WEvent {
    LiveMatchFriendReply(ChallengeAnswer answer, std::string name, int64_t matchId)
        : WEvent(kEventTypeLiveMatchFriendReply), result(answer), opponentName(std::move(name)), liveMatchId(matchId) {}

    ChallengeAnswer result;
    std::string opponentName;
    int64_t liveMatchId;
};

inline constexpr auto kEventTypeLiveMatchOppSubmit = "kEventTypeLiveMatchOppSubmit";
/// A push has brought the live opponent's move.
struct LiveMatchOppSubmit : qel::WEvent {
    LiveMatchOppSubmit(Box filled, int points, int32_t timestamp)
        : WEvent(kEventTypeLiveMatchOppSubmit), box(filled), score(points), time(timestamp) {}

    Box box;
    int score;
    int64_t time;
};

inline constexpr auto kEventTypeLiveMatchUpdateData = "kEventTypeLiveMatchUpdateData";
/// The running live match has new data.
struct LiveMatchUpdateData : qel::WEvent {
    enum class Turn { Unchanged, PassedToOpponent, PassedToMe };

    LiveMatchUpdateData(Turn change, bool hasEnded, Box filled = Box::Ones, int points = 0)
        : WEvent(kEventTypeLiveMatchUpdateData), turn(change), ended(hasEnded), box(filled), score(points) {}

    bool isUpdateData() const { return turn == Turn::Unchanged; }
    bool isMyTurnToOppTurn() const { return turn == Turn::PassedToOpponent; }
    bool isOppTurnToMyTurn() const { return turn == Turn::PassedToMe; }
    bool isGameOver() const { return ended; }

    Turn turn;
    bool ended;
    Box box; ///< The opponent's move, when the turn has passed to me.
    int score;
};

inline constexpr auto kEventTypeLoginFail = "kEventTypeLoginFail";
/// A server's error. While anybody listens to this, it is all that an error causes.
struct LoginFailEvent : qel::WEvent {
    explicit LoginFailEvent(int code) : WEvent(kEventTypeLoginFail), errorCode(code) {}

    int errorCode;
};

inline constexpr auto kEventTypeProtocolError = "kEventTypeProtocolError";
/// A server's error, whose text the player has already been shown.
struct ErrorEvent : qel::WEvent {
    explicit ErrorEvent(std::string errorName) : WEvent(kEventTypeProtocolError), name(std::move(errorName)) {}

    std::string name; ///< Such as "LOTTERY_TIME_ERROR".
};

inline constexpr auto kEventTypeBoughtProduct = "kEventTypeBoughtProduct";
/// The server has verified a purchase.
struct BoughtProductEvent : qel::WEvent {
    explicit BoughtProductEvent(const qel::ShopProduct& bought) : WEvent(kEventTypeBoughtProduct), product(bought) {}

    const qel::ShopProduct& product;
};

inline constexpr auto kEventTypeLoadingProgress = "kEventTypeLoadingProgress";
/// How far the loading chain has come.
struct LoadingProgressEvent : qel::WEvent {
    static constexpr float kFailed = -1;

    LoadingProgressEvent(float reached, std::string_view caption)
        : WEvent(kEventTypeLoadingProgress), percent(reached), text(caption) {}

    float percent;
    std::string_view text;
};
