#include "framework/platform/shop/googleplay/PendingPurchases.h"

#include "BuildSettings.h"
#include "engine/base/Log.h"
#include "framework/core/android/AndroidUtils.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {
namespace {

struct SavedPurchases : Record<SavedPurchases> {
    std::vector<TransactionRecord> purchases;

    static void fields(auto& self, auto&& field) { field("purchases", self.purchases); }
};

std::string filePath() {
    return AndroidUtils::getInternalDocumentDirectory() + "/.pendingpurchases";
}

} // namespace

void PendingPurchases::load() {
    SavedPurchases saved;
    if (!CommonUtils::loadObjectFromFile(filePath(), saved, settings::kPendingPurchasesKey,
                                         settings::kPendingPurchasesOffset, settings::kPendingPurchasesMask, true))
        return;
    for (const TransactionRecord& record : saved.purchases)
        m_byOrderId[record.orderId] = record;
}

void PendingPurchases::add(const TransactionRecord& record) {
    m_byOrderId[record.orderId] = record;
    save();
}

std::optional<TransactionRecord> PendingPurchases::take(const std::string& orderId) {
    m_verifying.erase(orderId);
    auto entry = m_byOrderId.extract(orderId);
    if (entry.empty())
        return std::nullopt;
    save();
    return std::move(entry.mapped());
}

std::vector<TransactionRecord> PendingPurchases::startVerifying(int64_t playerId) {
    std::vector<TransactionRecord> records;
    if (playerId == 0)
        return records;
    bool claimed = false;
    for (auto& [orderId, record] : m_byOrderId) {
        if (record.userId == 0) {
            record.userId = playerId;
            claimed = true;
        }
        if (record.userId == playerId && m_verifying.insert(orderId).second)
            records.push_back(record);
    }
    if (claimed)
        save();
    return records;
}

void PendingPurchases::save() const {
    SavedPurchases saved;
    for (const auto& [orderId, record] : m_byOrderId)
        saved.purchases.push_back(record);
    if (!CommonUtils::saveObjectToFile(filePath(), saved, settings::kPendingPurchasesKey,
                                       settings::kPendingPurchasesOffset, settings::kPendingPurchasesMask, true))
        engine::log("error:PendingPurchases::save, write failed, count={}", saved.purchases.size());
}

} // namespace qel
