#pragma once

#include <map>
#include <string>
#include <string_view>

/// The codes with which a server refuses a request.
enum class ServerError {
    ResponseFailed = -1,
    Success = 0,
    Failed = 1,
    InvalidProtocol = 10000,
    ServerException = 10001,
    Version = 10002,
    Token = 10003,
    OperateIllegal = 10004,
    LoginElsewhere = 10005,
    GoldNotEnough = 10006,
    DiamondNotEnough = 10007,
    VersionWarning = 10008,
    UserNameError = 20000,
    UserNameExist = 20001,
    UserEmailError = 20002,
    UserEmailExist = 20003,
    UserPasswordError = 20004,
    UserNotExist = 20005,
    UserPortraitError = 20006,
    UserPidError = 20007,
    UserPtypeError = 20008,
    GamblingBetError = 20009,
    GamblingOpponentSelf = 20010,
    GamblingInviteNotExist = 20011,
    GamblingNotExist = 20012,
    GamblingTurnError = 20013,
    GamblingSurrenderError = 20014,
    GamblingDiceFixedError = 20015,
    GamblingChatError = 20016,
    GamblingRollError = 20017,
    GamblingPlayRepeat = 20018,
    GamblingRollNotYet = 20019,
    GiftNotExist = 20020,
    FriendSelf = 20021,
    FriendAlready = 20022,
    FriendInvitationNotExist = 20023,
    LotteryTimeError = 20024,
    TournamentRollError = 20025,
    TournamentPlayRepeat = 20026,
    TournamentRollNotYet = 20027,
    LiveGamblingBetError = 20028,
    LiveGamblingOpponentGoldNotEnough = 20029,
    LiveGamblingTurnError = 20030,
    LiveGamblingRollNoMore = 20031,
    LiveGamblingRollNotYet = 20032,
    LiveGamblingPlayRepeat = 20033,
};

/// Turns a server's error code into its name and into the text that the player sees.
class ErrorCode {
public:
    /// The texts are in the language of the first call.
    static ErrorCode& getInstance();

    /// The code's localization key without "ErrorCode."; "UNKNOWN_ERROR" for a code that is none of ServerError.
    [[nodiscard]] static std::string_view getName(int code);
    [[nodiscard]] const std::string& getDesc(int code) const;

private:
    ErrorCode();

    std::map<int, std::string> m_texts;
    std::string m_unknownText;
};
