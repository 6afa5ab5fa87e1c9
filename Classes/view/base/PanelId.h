#pragma once

/// The screens that the Back history can name.
enum class PanelId {
    None,
    Hub,
    FriendList,
    FriendInvite,
    Shop,
    StartGame,
    GameMatch,
    Chat,
    SearchUser,
    MatchBuddy,
    PlayerStatus,
    PlayerProfile,
    PlayerGift,
    Tournaments,
    TournamentHistory,
    TournamentMatch,
    Leaderboards,
    TournamentResult,
    NewbieWizard,
    LiveGameStart,
    LiveSelectBet,
    LiveSelectFriend,
    /// A live match cannot be entered again: Back to it leads to LiveGameStart.
    LiveGameMatch,
};
