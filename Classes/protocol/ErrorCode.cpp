/*
 * Maps numeric server codes to names and player texts from one table, kErrors. The constructor
 * walks that table once and stores a text for each code, so getDesc is a map lookup, while getName
 * scans the table itself and needs no instance. A code outside the table ends in the same unknown
 * entry on both paths.
 */
#include "Classes/protocol/ErrorCode.h"

#include "framework/core/config/Localization.h"

#include <fmt/format.h>

namespace {

// The name views a string literal, so the view that getName hands out stays valid for the whole
// run.
struct NamedError {
    ServerError error;
    std::string_view name;
};

constexpr std::string_view kUnknownName = "UNKNOWN_ERROR";

// A new ServerError needs a row here too; without one its code is treated as unknown. Keep codes
// unique: for a repeated code getName would return the first row, but the constructor would keep
// the last row's text.
constexpr NamedError kErrors[] = {
    {ServerError::ResponseFailed, "RESPONSE_FAILED"},
    {ServerError::Success, "SUCCESS"},
    {ServerError::Failed, "FAILED"},
    {ServerError::InvalidProtocol, "COMMON_INVALID_PROTOCOL"},
    {ServerError::ServerException, "COMMON_SERVER_EXCEPTION"},
    {ServerError::Version, "COMMON_VERSION"},
    {ServerError::Token, "COMMON_TOKEN"},
    {ServerError::OperateIllegal, "COMMON_OPERATE_ILLEGAL"},
    {ServerError::LoginElsewhere, "COMMON_LOGIN_ELSEWHERE"},
    {ServerError::GoldNotEnough, "COMMON_GOLD_NOT_ENOUGH"},
    {ServerError::DiamondNotEnough, "COMMON_DIAMOND_NOT_ENOUGH"},
    {ServerError::VersionWarning, "COMMON_VERSION_WARNING"},
    {ServerError::UserNameError, "USER_NAME_ERROR"},
    {ServerError::UserNameExist, "USER_NAME_EXIST"},
    {ServerError::UserEmailError, "USER_EMAIL_ERROR"},
    {ServerError::UserEmailExist, "USER_EMAIL_EXIST"},
    {ServerError::UserPasswordError, "USER_PASSWORD_ERROR"},
    {ServerError::UserNotExist, "USER_NOT_EXIST"},
    {ServerError::UserPortraitError, "USER_PORTRAIT_ERROR"},
    {ServerError::UserPidError, "USER_PID_ERROR"},
    {ServerError::UserPtypeError, "USER_PTYPE_ERROR"},
    {ServerError::GamblingBetError, "GAMBLING_BET_ERROR"},
    {ServerError::GamblingOpponentSelf, "GAMBLING_OPPONENT_SELF"},
    {ServerError::GamblingInviteNotExist, "GAMBLING_INVITE_NOT_EXIST"},
    {ServerError::GamblingNotExist, "GAMBLING_NOT_EXIST"},
    {ServerError::GamblingTurnError, "GAMBLING_TURN_ERROR"},
    {ServerError::GamblingSurrenderError, "GAMBLING_SURRENDER_ERROR"},
    {ServerError::GamblingDiceFixedError, "GAMBLING_DICE_FIXED_ERROR"},
    {ServerError::GamblingChatError, "GAMBLING_CHAT_ERROR"},
    {ServerError::GamblingRollError, "GAMBLING_ROLL_ERROR"},
    {ServerError::GamblingPlayRepeat, "GAMBLING_PLAY_REPEAT"},
    {ServerError::GamblingRollNotYet, "GAMBLING_ROLL_NOT_YET"},
    {ServerError::GiftNotExist, "GIFT_NOT_EXIST"},
    {ServerError::FriendSelf, "FRIEND_SELT"},
    {ServerError::FriendAlready, "FRIEND_ALREADY"},
    {ServerError::FriendInvitationNotExist, "FRIEND_INVITATION_NOT_EXIST"},
    {ServerError::LotteryTimeError, "LOTTERY_TIME_ERROR"},
    {ServerError::TournamentRollError, "TOURNAMENT_ROLL_ERROR"},
    {ServerError::TournamentPlayRepeat, "TOURNAMENT_PLAY_REPEAT"},
    {ServerError::TournamentRollNotYet, "TOURNAMENT_ROLL_NOT_YET"},
    {ServerError::LiveGamblingBetError, "LIVE_GAMBLING_BET_ERROR"},
    {ServerError::LiveGamblingOpponentGoldNotEnough, "LIVE_GAMBLING_OPPONENT_GOLD_NOT_ENOUGH"},
    {ServerError::LiveGamblingTurnError, "LIVE_GAMBLING_TURN_ERROR"},
    {ServerError::LiveGamblingRollNoMore, "LIVE_GAMBLING_ROLL_NO_MORE"},
    {ServerError::LiveGamblingRollNotYet, "LIVE_GAMBLING_ROLL_NOT_YET"},
    {ServerError::LiveGamblingPlayRepeat, "LIVE_GAMBLING_PLAY_REPEAT"},
};

// Builds the full key from the table's short name, so GIFT_NOT_EXIST is looked up as
// "ErrorCode.GIFT_NOT_EXIST".
std::string localize(std::string_view name, const std::string& fallback) {
    return qel::Localization::getInstance().getLocalizedString(fmt::format("ErrorCode.{}", name), fallback);
}

} // namespace

ErrorCode& ErrorCode::getInstance() {
    static ErrorCode instance;
    return instance;
}

// The fallback for a listed code carries its number, such as "Error code: 20020" for GiftNotExist,
// so that the code can still be told from the text.
ErrorCode::ErrorCode() : m_unknownText(localize(kUnknownName, "Unknown error!")) {
    for (const auto& [error, name] : kErrors) {
        const auto code = static_cast<int>(error);
        m_texts[code] = localize(name, fmt::format("Error code: {}", code));
    }
}

// A linear scan over the table; 10009, for example, matches no row and falls through to
// kUnknownName.
std::string_view ErrorCode::getName(int code) {
    for (const auto& [error, name] : kErrors) {
        if (static_cast<int>(error) == code)
            return name;
    }
    return kUnknownName;
}

// Uses find because operator[] would insert an empty text for an unknown code and can't be called
// in a const method. The returned reference points into the singleton, not to a temporary.
const std::string& ErrorCode::getDesc(int code) const {
    const auto text = m_texts.find(code);
    return text != m_texts.end() ? text->second : m_unknownText;
}
