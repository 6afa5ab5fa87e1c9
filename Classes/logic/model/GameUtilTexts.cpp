#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/text/Localize.h"
#include "framework/core/config/Localization.h"

#include <fmt/format.h>

#include <ctime>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string describeMove(const LastMove& move, bool withAge) {
    if (move.box < Box::Ones)
        return localize("No turns have been made");
    const std::string text = localize("%d on %s", move.score, GameUtil::getBoxName(move.box));
    return withAge ? text + ", " + GameUtil::getTimeDifference(serverNow() - move.time) : text;
}

} // namespace

std::string GameUtil::getBoxName(Box box) {
    constexpr std::array<const char*, kBoxCount> kKeys = {
        "Ones",        "Twos",       "Threes",         "Fours",          "Fives",       "Sixes", "3 of a kind",
        "4 of a kind", "Full house", "Small straight", "Large straight", "5 of a kind", "Chance"};
    return isValidBox(box) ? localize(kKeys[indexOf(box)]) : "";
}

std::string GameUtil::getBet(const GameMatch& match) {
    return localize("%d", int64_t{match.bet} * 2);
}

std::string GameUtil::getStartTime(const GameMatch& match) {
    return localize("Started on %s", getTimeDesc(match.startTime));
}

std::string GameUtil::getLastTurnDesc(const GameMatch& match, Side side, bool withAge) {
    return describeMove(match.lastMove(side), withAge);
}

std::string GameUtil::getLastTurnDesc(const TournamentMatch& run, bool withAge) {
    return describeMove(run.lastMove, withAge);
}

std::string GameUtil::getGameResult(const GameMatch& match) {
    switch (match.getStatus()) {
    case MatchStatus::Draw: return localize("Draw game");
    case MatchStatus::Won: return localize("I win");
    case MatchStatus::OpponentGaveUp: return localize("Opponent give up the game");
    case MatchStatus::OpponentTimedOut: return localize("Opponent timeout");
    case MatchStatus::Lost: return localize("I lost");
    case MatchStatus::GaveUp: return localize("I give up the game");
    case MatchStatus::TimedOut: return localize("My game is timeout");
    case MatchStatus::Refused: return localize("I refused the game");
    case MatchStatus::OpponentRefused: return localize("Opponent refused me");
    case MatchStatus::StartTimedOut: return localize("Waiting to start timeout");
    default: return "";
    }
}

std::string GameUtil::getTournamentName(int64_t tournamentId) {
    if (tournamentId <= 0)
        return "";
    const auto year = static_cast<int>(tournamentId / 10000);
    const auto month = static_cast<int>(tournamentId / 100 % 100);
    const auto day = static_cast<int>(tournamentId % 100);
    const std::string nameKey = ConfigMan::getInstance().getTournamentName(month, day);
    return nameKey.empty() ? getDateDesc(year, month, day) : localize(nameKey);
}

std::string GameUtil::getTimeDesc(int64_t time) {
    const std::time_t moment = time;
    std::tm local{};
    localtime_r(&moment, &local);
    return fmt::format("{}/{}, {:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

std::string GameUtil::getTimeDifference(int64_t seconds) {
    if (seconds < kMinute)
        return localize("less than a minute ago");
    if (seconds < kHour)
        return localize("%d minutes ago", seconds / kMinute);
    if (seconds < kDay)
        return localize("%d hours ago", seconds / kHour);
    return localize("%d days ago", seconds / kDay);
}

std::string GameUtil::getTimeLeft(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string GameUtil::getDateDesc(int year, int month, int day) {
    const std::string& language = qel::Localization::getInstance().getCurrentLanguage();
    if (language == "zh-Hans" || language == "zh-Hant")
        return fmt::format("{}年{}月{}日", year, month, day);
    return fmt::format("{:02}/{:02}/{}", month, day, year);
}
