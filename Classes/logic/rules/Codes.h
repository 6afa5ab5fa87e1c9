#pragma once

// The small codes on which client and server agree.

/// The live bet that stakes all the player's gold.
inline constexpr int kAllInBet = -1;

/// What became of a live challenge to a friend.
enum class ChallengeAnswer { Pending = 0, Accepted = 1, Refused = 2, Withdrawn = 4, Busy = 5 };

/// What a sector of the lottery wheel holds.
enum class LotteryPrize { Nothing = 1, Gold = 2, Diamonds = 3 };

/// What a luck card shows.
enum class LuckCardPrize { Diamonds = 1, Gold = 2, FreeRun = 3 };

/// What a reward is claimed for.
enum class RewardType { Rating = 1, Sharing = 2 };

/// Which part of a chat's history is asked for.
enum class ChatPage { Older = 1, Newest = 2 };
