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

void PendingPurchases::remove(const std::string& orderId) {
    if (m_byOrderId.erase(orderId) > 0)
        save();
}

std::vector<TransactionRecord> PendingPurchases::all() const {
    std::vector<TransactionRecord> records;
    for (const auto& [orderId, record] : m_byOrderId)
        records.push_back(record);
    return records;
}

void PendingPurchases::save() const {
    SavedPurchases saved;
    saved.purchases = all();
    if (!CommonUtils::saveObjectToFile(filePath(), saved, settings::kPendingPurchasesKey,
                                       settings::kPendingPurchasesOffset, settings::kPendingPurchasesMask, true))
        engine::log("error:PendingPurchases::save, write failed, count={}", saved.purchases.size());
}

} // namespace qel
