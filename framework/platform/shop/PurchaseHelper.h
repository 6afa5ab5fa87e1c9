#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"

namespace qel {

/// The base of a payment SDK's bridge: the one dispatcher on which that SDK's reports, which come from Java threads,
/// reach the main thread.
template <typename Self>
class PurchaseHelper : public WEventDispatcher {
public:
    static Self& getInstance() {
        static engine::Renewable<Self> instance;
        return *instance;
    }
};

} // namespace qel
