#pragma once

#include "framework/core/streams/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qel {

/// What the game server needs to verify a consumed purchase.
struct TransactionRecord : Record<TransactionRecord> {
    std::string sku;
    std::string packageName;
    std::string purchaseData;
    std::string signature;
    std::string orderId;
    /// The player who bought it; 0 when that is not known: nobody was logged in, or an older version saved the record.
    int64_t userId = 0;

    static void fields(auto& self, auto&& field) {
        field("sku", self.sku);
        field("packageName", self.packageName);
        field("purchaseData", self.purchaseData);
        field("signature", self.signature);
        field("orderId", self.orderId);
        field("userId", self.userId);
    }
};

/// The consumed purchases that wait for the game server's verdict, and which of them a request is verifying now. The
/// store has forgotten them, so every change of the records is saved on the device.
class PendingPurchases {
public:
    /// Adds those that an earlier launch has left.
    void load();
    /// Replaces a record with the same order id.
    void add(const TransactionRecord& record);
    /// Ends the wait of an order; empty when it was not waiting.
    [[nodiscard]] std::optional<TransactionRecord> take(const std::string& orderId);

    /// The orders of that player that no request is verifying, in ascending order of order id; from now on one is. An
    /// order whose buyer is not known becomes the player's. None while nobody is logged in.
    [[nodiscard]] std::vector<TransactionRecord> startVerifying(int64_t playerId);
    /// The request for that order has ended.
    void stopVerifying(const std::string& orderId) { m_verifying.erase(orderId); }

private:
    void save() const;

    std::map<std::string, TransactionRecord> m_byOrderId;
    std::set<std::string> m_verifying;
};

} // namespace qel
