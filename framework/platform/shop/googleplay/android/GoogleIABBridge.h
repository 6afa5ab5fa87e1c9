#pragma once

#include "framework/platform/shop/googleplay/GooglePlayStore.h"

#include <vector>

// The billing service, through the Java class "qel/googleiab/GoogleIAB".

namespace qel {

void qel_android_googleiab_init(bool debugLogging);
void qel_android_googleiab_queryInventory(const std::vector<std::string>& inappSkus,
                                          const std::vector<std::string>& subsSkus);
void qel_android_googleiab_purchase(const std::string& sku, const std::string& skuType,
                                    const std::string& developerPayload);
void qel_android_googleiab_consume(const GooglePlayPurchase& purchase);

} // namespace qel
