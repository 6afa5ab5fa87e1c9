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

// A tap while the counts may be wrong asks for them again instead of rolling.
bool LogicMan::mayRoll() {
    if (m_rollRecount.isIdle())
        return true;
    recountRolls();
    return false;
}

void LogicMan::recountRolls() {
    if (m_isLogin)
        m_rollRecount.start();
}

void LogicMan::takeRecountList(const S2CGamblingAndTournamentInfo& reply) {
    takeListedMatches(reply.gamblingList);
    takeListedRuns(reply.currentTournamentList);
    // A save with the old counts would count the retold rolls on top of them after a restart.
    saveData();
    EventMan::raise(kEventTypePlayingGameChange);
    m_rollRecount.reopen(shownRollTarget());
}

std::optional<RollRecount::Target> LogicMan::shownRollTarget() const {
    if (const GameMatchPtr match = getCurMatch(); match && !match->isLocal)
        return RollRecount::Target{.id = match->id};
    if (const TournamentMatchPtr run = getCurTournamentMatch())
        return RollRecount::Target{.isRun = true, .id = run->serialNumber};
    return std::nullopt;
}
