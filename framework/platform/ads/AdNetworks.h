#pragma once

#include <set>

namespace qel {

/// Registers the adapters of those ad platforms and starts them, lowest id first. Unknown ids are ignored.
void startAdNetworks(const std::set<int>& platforms);

} // namespace qel
