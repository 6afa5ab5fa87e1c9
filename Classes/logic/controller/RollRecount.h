#pragma once

#include <cstdint>
#include <functional>
#include <optional>

struct ReplyCallbacks;

/// Counts the rolls of a turn again when the client may have missed one. A roll reply carries only the dice, so a
/// client that missed one counts a roll fewer than the server. The list of everything makes the server take the rolls
/// of each turn in progress as unknown to the client, which drops its counts in turn; asking for the board's match or
/// run then has the server send each roll of its turn again, in the same answer.
///
/// It only asks; the controller takes the replies in and tells it of them. Main thread only.
class RollRecount {
public:
    /// A match or a run, whose ids are counted apart.
    struct Target {
        bool isRun = false;
        int64_t id = 0; ///< The match's id or the run's serial number.
        bool operator==(const Target&) const = default;
    };

    /// How it asks the server. Each returns false when nothing could be sent.
    struct Requests {
        std::function<bool(const ReplyCallbacks&)> askForList;
        /// Asks for the cards of that match or run.
        std::function<bool(Target, const ReplyCallbacks&)> askFor;
    };

    explicit RollRecount(Requests requests) : m_requests(std::move(requests)) {}

    /// True while the counts are right, which is when a roll may be sent: one sent while the counts are being fetched
    /// could reach the server before or after the list.
    [[nodiscard]] bool isIdle() const { return m_stage == Stage::Idle; }
    /// Asks for the list, also when a recount is under way: the list charges nothing and only makes the server forget,
    /// so asking again is safe, and an answer that never comes holds up no roll for longer than that.
    void start();
    /// The list has arrived and the records have dropped their counts. Asks for the match or run on the board, if any.
    void reopen(std::optional<Target> shown);
    /// True when that answer about a match or run ends the recount. The retold rolls follow it in the same answer.
    bool endsWith(Target answered);

    /// A roll that the server has thrown and no board has counted: the counts are wrong until the next recount.
    void noteUncountedRoll();
    /// An error may answer the list or the board's match; the next roll counts again.
    void onError();
    /// Forgets the recount, as when the player logs out.
    void forget();

private:
    enum class Stage {
        Idle,
        Due,       ///< The counts may be wrong; the next roll asks for the list instead.
        Listing,   ///< The list is on its way.
        Reopening, ///< The list has dropped the counts; the board's match or run is on its way with its rolls.
    };

    [[nodiscard]] ReplyCallbacks stepCallbacks();

    Requests m_requests;
    Stage m_stage = Stage::Idle;
    Target m_reopened; ///< The match or run asked for again.
    int m_step = 0;    ///< Counts the requests, so that only the latest one's failure counts.
};
