#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/MatchMessages.h"

bool LogicMan::rollDice(int64_t matchId, const Holds& held) {
    return mayRoll() && MsgMan::getInstance().rollDice(matchId, held, {.onFailure = [this] { recountRolls(); }});
}

bool LogicMan::tournamentRoll(int64_t serialNumber, const Holds& held) {
    return mayRoll() &&
           MsgMan::getInstance().tournamentRoll(serialNumber, held, {.onFailure = [this] { recountRolls(); }});
}

// A roll sent while the counts are being fetched could reach the server before or after the list. The tap asks for the
// list again instead, so that an answer that never comes holds up no roll for longer than that.
bool LogicMan::mayRoll() {
    if (m_rollRecount == RollRecount::None)
        return true;
    recountRolls();
    return false;
}

// The list charges nothing and only makes the server forget, so asking again is safe. Until a list has arrived the
// client cannot tell whether the server has taken the rolls as forgotten.
void LogicMan::recountRolls() {
    if (!m_isLogin)
        return;
    m_recountReopened = {};
    m_rollRecount = RollRecount::Listing;
    if (!MsgMan::getInstance().getAllGameData(recountStepCallbacks()))
        m_rollRecount = RollRecount::Due;
}

// A request of an earlier step can time out after a later step has begun, or ended; that leaves the later one alone.
ReplyCallbacks LogicMan::recountStepCallbacks() {
    return {.onFailure = [this, step = ++m_recountStep] {
        if (step == m_recountStep && m_rollRecount != RollRecount::None)
            m_rollRecount = RollRecount::Due;
    }};
}

void LogicMan::takeRecountList(const S2CGamblingAndTournamentInfo& reply) {
    takeListedMatches(reply.gamblingList);
    takeListedRuns(reply.currentTournamentList);
    // A save with the old counts would count the retold rolls on top of them after a restart.
    saveData();
    EventMan::raise(kEventTypePlayingGameChange);
    reopenForRecount();
}

// The other matches and runs hear their rolls again when they are opened.
void LogicMan::reopenForRecount() {
    const GameMatchPtr match = getCurMatch();
    const TournamentMatchPtr run = getCurTournamentMatch();
    const ReplyCallbacks callbacks = recountStepCallbacks();
    bool sent = false;
    if (match && !match->isLocal) {
        m_recountReopened = {.id = match->id};
        sent = MsgMan::getInstance().getGamblingData(match->id, callbacks);
    } else if (run) {
        m_recountReopened = {.isRun = true, .id = run->serialNumber};
        sent = MsgMan::getInstance().getTournamentMatchData(run->serialNumber, callbacks);
    } else {
        m_rollRecount = RollRecount::None;
        return;
    }
    m_rollRecount = sent ? RollRecount::Reopening : RollRecount::Due;
}

// The rolls that the server tells again follow in the same answer, before anything else can happen.
bool LogicMan::endsRecount(RecountTarget answered) {
    if (m_rollRecount != RollRecount::Reopening || answered != m_recountReopened)
        return false;
    m_rollRecount = RollRecount::None;
    return true;
}
