/*
 * Runs RollRecount by itself, with two hooks that note its requests in place of a network. A
 * recount begins with start, which asks for the list; reopen then asks for the match or run on the
 * board, and endsWith, given what arrived, tells whether that finished it. Until then isIdle is
 * false, which is what holds up further rolls. Failures are kept, so a test can let one come late
 * or out of order.
 */
#include "Classes/logic/controller/RollRecount.h"
#include "Classes/logic/requests/MsgMan.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using Target = RollRecount::Target;

// The two targets share an id and differ in kind alone, so a comparison by number would mix them
// up.
constexpr Target kMatch{.id = 4};
constexpr Target kRun{.isRun = true, .id = 4};

/// Notes what the recount asks for, and keeps each request's failure for the test to call.
class Recount : public testing::Test {
protected:
    // The result tells the recount whether the request was sent. An unsent one leaves no trace, so
    // asked and failures keep the same indexes.
    bool take(std::string request, const ReplyCallbacks& callbacks) {
        if (!isLinked)
            return false;
        asked.push_back(std::move(request));
        failures.push_back(callbacks.onFailure);
        return true;
    }

    bool isLinked = true;
    std::vector<std::string> asked;
    std::vector<std::function<void()>> failures;
    // Declared last, so the members its hooks use exist before it does.
    RollRecount recount{{.askForList = [this](const ReplyCallbacks& callbacks) { return take("list", callbacks); },
                         .askFor =
                             [this](Target target, const ReplyCallbacks& callbacks) {
                                 return take((target.isRun ? "run " : "match ") + std::to_string(target.id), callbacks);
                             }}};
};

TEST_F(Recount, TheListAndThenTheBoardsMatchOrRunEndIt) {
    for (const Target shown : {kMatch, kRun}) {
        recount.start();
        recount.reopen(shown);
        EXPECT_FALSE(recount.endsWith(shown == kMatch ? kRun : kMatch)) << "a match and a run of one number are apart";
        EXPECT_FALSE(recount.isIdle());
        EXPECT_TRUE(recount.endsWith(shown));
        EXPECT_TRUE(recount.isIdle());
        // Once ended, the same data arriving again finds nothing to finish.
        EXPECT_FALSE(recount.endsWith(shown));
    }
    recount.start();
    recount.reopen(std::nullopt);
    EXPECT_TRUE(recount.isIdle()) << "with no board, the list is all";
    EXPECT_THAT(asked, ElementsAre("list", "match 4", "list", "run 4", "list"));
}

TEST_F(Recount, OnlyTheLatestRequestThatFailsOrIsNotSentHoldsUpTheRolls) {
    // A tap while the list is on its way asks again, and the first list times out once the second has come.
    for (const bool isEndedFirst : {false, true}) {
        // Index of this round's first list request: 0, then 3, as a round makes three requests.
        const size_t first = asked.size();
        recount.start();
        recount.start();
        recount.reopen(kMatch);
        if (isEndedFirst) {
            EXPECT_TRUE(recount.endsWith(kMatch));
        }
        // The outdated list fails once before and once after the board's data has come. Neither
        // may disturb the recount that the second start began.
        failures.at(first)();
        EXPECT_EQ(recount.endsWith(kMatch), !isEndedFirst);
        EXPECT_TRUE(recount.isIdle());
    }

    recount.start();
    // This is the latest request, so its failure counts and the rolls stay held up.
    failures.back()();
    EXPECT_FALSE(recount.isIdle());
    recount.start();
    isLinked = false;
    // The request cannot be sent, so data that happens to arrive for the match must not end the
    // recount.
    recount.reopen(kMatch);
    EXPECT_FALSE(recount.endsWith(kMatch));
    EXPECT_FALSE(recount.isIdle());
    // Two rounds of three requests and two more lists make eight; the unsent one is not noted.
    EXPECT_EQ(asked.size(), 8u);
}

TEST_F(Recount, AnErrorOrARollThatNoBoardCountedHoldsUpTheRollsUntilTheyAreCounted) {
    recount.onError();
    EXPECT_TRUE(recount.isIdle()) << "an error of its own";

    recount.start();
    recount.reopen(kRun);
    // An error while the recount waits for its answer spoils it: even the right target no longer
    // ends it, until forget drops it.
    recount.onError();
    EXPECT_FALSE(recount.endsWith(kRun));
    EXPECT_FALSE(recount.isIdle());
    recount.forget();
    EXPECT_TRUE(recount.isIdle());

    // With nothing under way, a roll that went uncounted is enough to hold up the next one.
    recount.noteUncountedRoll();
    EXPECT_FALSE(recount.isIdle());
    recount.start();
    recount.reopen(kMatch);
    recount.noteUncountedRoll();
    EXPECT_TRUE(recount.endsWith(kMatch)) << "the list has made the server forget that roll too";
    // Neither an error, nor forget, nor an uncounted roll asks for anything by itself.
    EXPECT_THAT(asked, ElementsAre("list", "run 4", "list", "match 4"));
}

} // namespace
} // namespace test
