#pragma once

#include "server/base/World.h"

namespace server {

enum class Currency { Gold, Diamonds };

/// A user's gold and diamonds. Its id is the user's.
struct Wallet {
    struct Balance {
        int64_t amount = 0;
        bool untold = false; ///< It has changed since the client, which never computes a balance, last got it.

        static void fields(auto& self, auto&& field) {
            field("amount", self.amount);
            field("untold", self.untold);
        }
    };

    static constexpr auto kTable = "wallets";
    Id id = 0;
    Balance gold;
    Balance diamonds;

    Balance& operator[](Currency currency) { return currency == Currency::Gold ? gold : diamonds; }

    static void fields(auto& self, auto&& field) {
        field("gold", self.gold);
        field("diamonds", self.diamonds);
    }
};

namespace wallet {

/// The balance, as far as a message can carry it.
[[nodiscard]] int balance(World& world, Id userId, Currency currency);
/// House players always can: the house stands in for what they lack.
[[nodiscard]] bool canPay(World& world, Id userId, Currency currency, int64_t amount);

void credit(World& world, Id userId, Currency currency, int64_t amount);
/// Refuses the request when the user cannot pay.
void charge(World& world, Id userId, Currency currency, int64_t amount);

/// Sends the caller's balance.
void tell(Call& call, Currency currency);
/// Sends those of the caller's balances that have changed.
void tellChanges(Call& call);

} // namespace wallet
} // namespace server
