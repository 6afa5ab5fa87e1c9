#pragma once

#include <set>

namespace qel {

/// Registers and starts the manager of each purchase platform that has one. Google Play is active from the start.
void startShopChannels(const std::set<int>& purchasePlatforms);

} // namespace qel
