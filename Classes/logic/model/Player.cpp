#include "Classes/logic/model/Player.h"

#include "Classes/logic/model/Lookup.h"

#include <algorithm>
#include <utility>

namespace {

/// When the match came to be in the list that it is in.
int64_t listedSince(const GameMatch& match) {
    if (match.isMyTurn())
        return match.oppLastMove.time;
    return match.isOppTurn() ? match.myLastMove.time : match.getEndTime();
}

} // namespace

bool GameMatchSorter::operator()(const GameMatchPtr& a, const GameMatchPtr& b) const {
    return std::pair(listedSince(*a), a->id) > std::pair(listedSince(*b), b->id);
}

GameMatchPtr Player::addGameMatch(const GameMatch& match) {
    if (m_matches.contains(match.id) || !listFor(match))
        return nullptr;
    auto stored = std::make_shared<GameMatch>(match);
    m_matches.emplace(match.id, stored);
    file(stored);
    return stored;
}

void Player::onMatchStatusChange(const GameMatch& match) {
    const GameMatchPtr stored = getMatchByID(match.id);
    if (stored.get() != &match)
        return;
    unfile(stored);
    file(stored);
}

void Player::removeGameMatch(int64_t matchId) {
    unfile(getMatchByID(matchId));
    m_matches.erase(matchId);
}

void Player::clearAllMatches() {
    m_matches.clear();
    for (MatchList* list : allLists())
        list->clear();
}

void Player::sortAllMatches() {
    for (MatchList* list : allLists())
        std::ranges::sort(*list, GameMatchSorter());
}

GameMatchPtr Player::getMatchByID(int64_t matchId) const {
    const auto* match = valueOf(m_matches, matchId);
    return match ? *match : nullptr;
}

GameMatchPtr Player::getMatchByOppID(int64_t opponentId) const {
    const MatchList matches = getAllMatchesByOppID(opponentId);
    return matches.empty() ? nullptr : matches.front();
}

Player::MatchList Player::getAllMatches() const {
    MatchList matches;
    for (const auto& [matchId, match] : m_matches)
        matches.push_back(match);
    return matches;
}

Player::MatchList Player::getAllMatchesByOppID(int64_t opponentId) const {
    MatchList matches = getAllMatches();
    std::erase_if(matches, [&](const GameMatchPtr& match) { return match->opponent.id != opponentId; });
    return matches;
}

const Player::LuckCard* Player::getLuckCardByID(int64_t serialId) const {
    return valueOf(m_luckCards, serialId);
}

const Player::LuckCard* Player::getLuckCardByMatchID(int64_t matchId) const {
    return firstValue(m_luckCards, [&](const LuckCard& draw) { return draw.matchId == matchId; });
}

const Player::LuckCard* Player::getFirstLuckCard() const {
    return m_luckCards.empty() ? nullptr : &m_luckCards.begin()->second;
}

const Player::LuckCard* Player::getNextLuckCard(int64_t serialId) const {
    return firstValue(m_luckCards, [&](const LuckCard& draw) { return draw.prevSerialId == serialId; });
}

void Player::removeLuckCardByMatchID(int64_t matchId) {
    if (const LuckCard* draw = getLuckCardByMatchID(matchId))
        removeLuckCardByID(draw->serialId);
}

void Player::resetData() {
    Player fresh;
    fresh.nextTimeToBonusShare = nextTimeToBonusShare;
    *this = std::move(fresh);
}

void Player::decode(const qel::JsonStream& stream) {
    clearAllMatches();
    Record::decode(stream);
    for (const auto& [matchId, match] : m_matches) {
        MatchList* list = listFor(*match);
        if (list && (list != &m_finished || list->size() < kMaxFinishedMatches))
            list->push_back(match);
    }
    sortAllMatches();
}

Player::MatchList* Player::listFor(const GameMatch& match) {
    if (match.isOver())
        return &m_finished;
    if (match.isMyTurn())
        return &m_myTurn;
    return match.isOppTurn() ? &m_theirTurn : nullptr;
}

void Player::file(const GameMatchPtr& match) {
    MatchList* list = listFor(*match);
    if (list == &m_finished && list->size() >= kMaxFinishedMatches)
        removeGameMatch(list->back()->id);
    if (list)
        list->push_front(match);
}

void Player::unfile(const GameMatchPtr& match) {
    for (MatchList* list : allLists())
        std::erase(*list, match);
}
