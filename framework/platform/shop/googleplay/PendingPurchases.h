#pragma once

#include "framework/core/streams/Record.h"

#include <map>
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

    static void fields(auto& self, auto&& field) {
        field("sku", self.sku);
        field("packageName", self.packageName);
        field("purchaseData", self.purchaseData);
        field("signature", self.signature);
        field("orderId", self.orderId);
    }
};

/// The consumed purchases that wait for the game server's verdict. The store has forgotten them, so every change is
/// saved on the device.
class PendingPurchases {
public:
    /// Adds those that an earlier launch has left.
    void load();
    /// Replaces a record with the same order id.
    void add(const TransactionRecord& record);
    void remove(const std::string& orderId);
    /// A copy, in ascending order of order id.
    [[nodiscard]] std::vector<TransactionRecord> all() const;

private:
    void save() const;

    std::map<std::string, TransactionRecord> m_byOrderId;
};

} // namespace qel
