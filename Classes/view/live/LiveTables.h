#pragma once

#include "Classes/logic/rules/Codes.h"

#include <array>

/// A bet that live matches are played for, each in a city of its own.
struct LiveTable {
    int bet;
    const char* buttonName; ///< On the bet screen.
    const char* theme;
};

inline constexpr std::array kLiveTables{
    LiveTable{kAllInBet, "Button_BetAll", "Cubehall/RealTimeMatch/1.png"},
    LiveTable{100, "Button_Bet100", "Cubehall/RealTimeMatch/2.png"},
    LiveTable{800, "Button_Bet800", "Cubehall/RealTimeMatch/3.png"},
    LiveTable{4000, "Button_Bet4000", "Cubehall/RealTimeMatch/4.png"},
    LiveTable{20000, "Button_Bet20000", "Cubehall/RealTimeMatch/5.png"},
    LiveTable{100000, "Button_Bet100000", "Cubehall/RealTimeMatch/6.png"},
    LiveTable{500000, "Button_Bet500000", "Cubehall/RealTimeMatch/7.png"},
};

/// The picture of a bet's city; that of all in for a bet without one.
constexpr const char* getBetTheme(int bet) {
    for (const LiveTable& table : kLiveTables) {
        if (table.bet == bet)
            return table.theme;
    }
    return kLiveTables.front().theme;
}
