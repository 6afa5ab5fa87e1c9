#pragma once

#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/ShopMessages.h"
#include "server/base/World.h"

namespace server {

/// An order that has been delivered.
struct Purchase {
    static constexpr auto kTable = "purchases";
    Id id = 0;
    Id userId = 0;
    std::string orderId;
    std::string productId;

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("orderId", self.orderId);
        field("productId", self.productId);
    }
};

namespace shop {

/// Whether the client that sent the request may buy through that purchase platform.
[[nodiscard]] bool sellsThrough(int platform, const C2SProtocolBase& request);
/// Sends the products, if the client may buy them.
void sendProducts(Call& call, const C2SProtocolBase& request);

void verifyGooglePlay(Call& call, const C2SGooglePlayVerifyPurchase& request);
/// Refuses every receipt, since there is no App Store here to vouch for one.
void verifyAppStore(Call& call, const C2SAppStoreVerifyPurchase& request);
void listBought(Call& call, const C2SFirstDouble& request);

} // namespace shop
} // namespace server
