/*
 * Keeps track of what is being played and of the news that waits for a screen. The current match
 * and run are held by id and looked up in the player's record at each use, so one that the player
 * no longer holds comes back as null. News is read from the front of its queue and stays there
 * until the matching Processed method drops it, so asking twice gives the same item. A change of
 * account must empty all of this, which forgetAccountState does.
 */
#include "Classes/logic/controller/LogicMan.h"

#include "Classes/logic/model/Game.h"
#include "Classes/logic/model/Lookup.h"
#include "Classes/logic/requests/MsgMan.h"
#include "engine/files/KeyValueStore.h"

namespace {

constexpr auto kInstalledKey = "____DEDEDUVOVE_INSTALLED____";

// Leaves an empty queue alone, because pop_front on one is undefined behaviour.
void dropOldest(auto& queue) {
    if (!queue.empty())
        queue.pop_front();
}

// The recount of rolls asks through the request API.
bool askForEverything(const ReplyCallbacks& callbacks) {
    return MsgMan::getInstance().getAllGameData(callbacks);
}

bool askForCards(RollRecount::Target target, const ReplyCallbacks& callbacks) {
    MsgMan& requests = MsgMan::getInstance();
    return target.isRun ? requests.getTournamentMatchData(target.id, callbacks)
                        : requests.getGamblingData(target.id, callbacks);
}

} // namespace

// Screens that are destroyed at exit still stop their polls.
LogicMan& LogicMan::getInstance() {
    static engine::Renewable<LogicMan> s_instance;
    return *s_instance;
}

LogicMan::LogicMan()
    : m_player(Game::getInstance().player), m_rollRecount({.askForList = askForEverything, .askFor = askForCards}) {
    auto& store = engine::KeyValueStore::getInstance();
    // The mark is written at once, so the flag is true during the first run only, whether or not
    // the tutorial gets offered in it.
    m_firstInstall = store.getStringForKey(kInstalledKey).empty();
    if (m_firstInstall)
        store.setStringForKey(kInstalledKey, "true");
}

GameMatchPtr LogicMan::getCurMatch() const {
    return m_curMatch ? m_player.getMatchByID(*m_curMatch) : nullptr;
}

void LogicMan::setCurMatch(const GameMatchPtr& match) {
    m_curMatch = match ? std::optional(match->id) : std::nullopt;
}

TournamentMatchPtr LogicMan::getCurTournamentMatch() const {
    return m_curTournamentMatch ? m_player.tournament.getTournamentMatchByID(*m_curTournamentMatch) : nullptr;
}

void LogicMan::cancelCurMatch() {
    m_curMatch.reset();
    m_curTournamentMatch.reset();
}

GameMatchPtr LogicMan::getCompletedMatch() {
    // Matches that the player no longer holds are removed first, so they cannot block the queue.
    // With 7, 8 and 9 waiting and 7 gone, this returns match 8, and onCompletedMatchProcessed then
    // drops 8.
    std::erase_if(m_completedMatches, [this](int64_t id) { return !m_player.getMatchByID(id); });
    return m_completedMatches.empty() ? nullptr : m_player.getMatchByID(m_completedMatches.front());
}

void LogicMan::onCompletedMatchProcessed() {
    dropOldest(m_completedMatches);
}

LiveGameMatchPtr LogicMan::getCompletedLiveMatch() const {
    return m_completedLiveMatches.empty() ? nullptr : m_completedLiveMatches.front();
}

void LogicMan::onCompletedLiveMatchProcessed() {
    dropOldest(m_completedLiveMatches);
}

const LogicMan::TournamentAward* LogicMan::getTournamentAward() const {
    return itemAt(m_tournamentAwards, 0);
}

void LogicMan::onTournamentAwardProcessed() {
    dropOldest(m_tournamentAwards);
}

int LogicMan::getGlobalRankAward() const {
    return m_globalRankAwards.empty() ? -1 : m_globalRankAwards.front();
}

void LogicMan::onGlobalRankAwardProcessed() {
    dropOldest(m_globalRankAwards);
}

const LogicMan::Announcement* LogicMan::getAnnouncement() const {
    return itemAt(m_announcements, 0);
}

void LogicMan::onAnnouncementProcessed() {
    dropOldest(m_announcements);
}

void LogicMan::forgetAccountState() {
    // The player's reset keeps it, and the next account must not inherit it.
    m_player.nextTimeToBonusShare = 0;
    cancelCurMatch();
    m_rollRecount.forget();
    m_askedUnlisted.clear();
    // The live match is reset in place, because m_liveMatch is a const pointer and whoever holds a
    // copy of it must keep seeing the same record.
    m_liveMatch->resetData();
    m_otherPlayer.resetData();
    m_chatOppId = 0;
    m_completedMatches.clear();
    m_completedLiveMatches.clear();
    m_tournamentAwards.clear();
    m_globalRankAwards.clear();
    m_announcements.clear();
    m_liveChallenges.clear();
}
