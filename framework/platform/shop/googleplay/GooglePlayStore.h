#pragma once

#include <cstdint>
#include <map>
#include <string>

// What the store tells about its products and the player's purchases.

namespace qel {

inline constexpr char kSkuTypeInApp[] = "inapp";
inline constexpr char kSkuTypeSubscription[] = "subs";

/// A product as the store lists it.
struct GooglePlaySkuDetail {
    std::string itemType;
    std::string sku;
    std::string price; ///< In the player's currency and language.
    std::string priceMicros;
    std::string currency;
    std::string title;
    std::string description;
};

/// A product that the player owns until it is consumed.
struct GooglePlayPurchase {
    static constexpr int kStateCompleted = 0;

    std::string itemType;
    std::string orderId;
    std::string packageName;
    std::string sku;
    int64_t purchaseTime = 0;
    int purchaseState = kStateCompleted;
    std::string developerPayload;
    std::string token;
    std::string purchaseData; ///< The JSON text that the store has signed.
    std::string signature;
};

/// The listed products and the owned purchases, each by its sku.
struct GooglePlayInventory {
    std::map<std::string, GooglePlaySkuDetail> skuDetails;
    std::map<std::string, GooglePlayPurchase> purchases;
};

} // namespace qel
