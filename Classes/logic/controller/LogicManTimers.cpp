/*
 * Runs the controller's repeating work: the countdowns, the saves and the polls of the server.
 * scheduleFuncs starts the timers that run throughout, while the match, chat and notice polls have
 * their own start and stop methods. The polls go on ticking without a login but send nothing then.
 */
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "engine/app/Scheduler.h"

#include <algorithm>

namespace {

/// One of the controller's repeating callbacks.
struct Timer {
    // Together with the controller it identifies the callback, so stop has to use the same key as
    // start.
    const char* key;
    float seconds;

    void start(LogicMan* logic, void (LogicMan::*callback)()) const {
        engine::Scheduler::getInstance().schedule(logic, key, seconds, std::bind_front(callback, logic));
    }
    void stop(const LogicMan* logic) const { engine::Scheduler::getInstance().unschedule(logic, key); }
};

// The period has to stay at one second, since update takes one off the countdowns at each call. At
// 2 seconds, a countdown of 60 would last 120.
constexpr Timer kTick = {"update", 1};
constexpr Timer kSave = {"periodSaveData", 30};
constexpr Timer kFriendPoll = {"periodGetFriendDatas", 30};
constexpr Timer kMatchPoll = {"periodGetGamblingData", 10};
constexpr Timer kChatPoll = {"periodGetChatData", 10};
constexpr Timer kNoticePoll = {"periodGetUserNotice", 60};

} // namespace

void LogicMan::scheduleFuncs(bool on) {
    if (on) {
        kSave.start(this, &LogicMan::periodSaveData);
        kTick.start(this, &LogicMan::update);
        kFriendPoll.start(this, &LogicMan::periodGetFriendDatas);
    } else {
        // Stops the polls that were started separately as well.
        for (const Timer& timer : {kSave, kTick, kFriendPoll, kMatchPoll, kChatPoll, kNoticePoll})
            timer.stop(this);
    }
}

void LogicMan::update() {
    // Stops at zero: 5 becomes 4, 1 becomes 0, and 0 stays 0.
    m_lotteryLeftTime = std::max(m_lotteryLeftTime, 1) - 1;
    m_tournamentLeftTime = std::max(m_tournamentLeftTime, 1) - 1;
    if (!m_liveChallenges.empty())
        processLiveChallenge();
}

void LogicMan::periodSaveData() {
    saveData();
}

void LogicMan::periodGetFriendDatas() {
    if (!m_isLogin)
        return;
    MsgMan::getInstance().getFriendList();
    MsgMan::getInstance().getInvitationList();
}

void LogicMan::startGetGamblingData() {
    // Asks at once, so that the data does not wait for the timer.
    periodGetGamblingData();
    kMatchPoll.start(this, &LogicMan::periodGetGamblingData);
}

void LogicMan::periodGetGamblingData() {
    if (m_isLogin)
        MsgMan::getInstance().getAllGamblingData();
}

void LogicMan::stopGetGamblingData() {
    kMatchPoll.stop(this);
}

void LogicMan::startGetChatData() {
    periodGetChatData();
    kChatPoll.start(this, &LogicMan::periodGetChatData);
}

void LogicMan::periodGetChatData() {
    // No chat partner is set while the id is 0, and the tick then passes without a request.
    if (m_isLogin && m_chatOppId > 0)
        MsgMan::getInstance().getAllGamblingChatData(m_chatOppId);
}

void LogicMan::stopGetChatData() {
    kChatPoll.stop(this);
}

void LogicMan::startGetUserNotice() {
    periodGetUserNotice();
    kNoticePoll.start(this, &LogicMan::periodGetUserNotice);
}

void LogicMan::periodGetUserNotice() {
    if (m_isLogin)
        MsgMan::getInstance().getUserNotice();
}

void LogicMan::stopGetUserNotice() {
    kNoticePoll.stop(this);
}
