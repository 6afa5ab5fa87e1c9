#pragma once

// The game's events that carry nothing: the listener reads the model. Events.h has those with a payload.

// --- Turn-based matches
/// The current match has new dice.
inline constexpr auto kEventTypeReceiveDiceResult = "kEventTypeReceiveDiceResult";
/// My move in the current match has been made.
inline constexpr auto kEventTypeDicePlayFinish = "kEventTypeDicePlayFinish";
/// The current match has been given up.
inline constexpr auto kEventTypeGamblingSurrender = "kEventTypeGamblingSurrender";
/// A match's cards have arrived without a move of mine.
inline constexpr auto kEventTypeUpdateGamblingData = "kEventTypeUpdateGamblingData";
/// The lists of matches and runs, or their marks, have changed.
inline constexpr auto kEventTypePlayingGameChange = "kEventTypePlayingGameChange";
/// An invitation that I refused is gone.
inline constexpr auto kEventTypeRefuseRequest = "kEventTypeRefuseRequest";

// --- Live matches
/// The first data of a live match has arrived.
inline constexpr auto kEventTypeLiveMatchStartGame = "kEventTypeLiveMatchStartGame";
inline constexpr auto kEventTypeLiveMatchMyDiceResult = "kEventTypeLiveMatchMyDiceResult";
/// My challenge is on its way to the friend.
inline constexpr auto kEventTypeLiveMatchFriendStart = "kEventTypeLiveMatchFriendStart";
/// My search or challenge has been called off.
inline constexpr auto kEventTypeLiveMatchCancel = "kEventTypeLiveMatchCancel";

// --- Tournaments
inline constexpr auto kEventTypeTournamentInfo = "kEventTypeTournamentInfo";
inline constexpr auto kEventTypeTournamentStandings = "kEventTypeTournamentStandings";
inline constexpr auto kEventTypeTournamentHistory = "kEventTypeTournamentHistory";
/// A run has become the current one.
inline constexpr auto kEventTypeTournamentMatchStart = "kEventTypeTournamentMatchStart";
inline constexpr auto kEventTypeTournamentDiceResult = "kEventTypeTournamentDiceResult";
inline constexpr auto kEventTypeTournamentScoreSent = "kEventTypeTournamentScoreSent";
/// A run is gone.
inline constexpr auto kEventTypeTournamentExpire = "kEventTypeTournamentExpire";

// --- Players
/// My profile, currencies or notices have changed.
inline constexpr auto kEventTypeUserInfoChange = "kEventTypeUserInfoChange";
/// Another player's profile has arrived.
inline constexpr auto kEventTypeShowElseInfo = "kEventTypeShowElseInfo";
/// A player's statistics have arrived.
inline constexpr auto kEventTypeProfileUpdate = "kEventTypeProfileUpdate";
/// My e-mail address is bound, or my password changed.
inline constexpr auto kEventTypeBindEmailOK = "kEventTypeBindEmailOK";
inline constexpr auto kEventTypeFriendListChange = "kEventTypeFriendListChange";
inline constexpr auto kEventTypeInviteListUpdate = "kEventTypeInviteListUpdate";
inline constexpr auto kEventTypeSendGift = "kEventTypeSendGift";
inline constexpr auto kEventTypeGiftListUpdate = "kEventTypeGiftListUpdate";

// --- Rewards
inline constexpr auto kEventTypeLotteryResult = "kEventTypeLotteryResult";
/// A new draw has been dealt.
inline constexpr auto kEventTypeLuckCardLottery = "kEventTypeLuckCardLottery";

// --- The server
inline constexpr auto kEventTypeGetServerInfo = "kEventTypeGetServerInfo";
/// An empty acknowledgement, which answers a friend invitation.
inline constexpr auto kEventTypeProtocolVoid = "kEventTypeProtocolVoid";
