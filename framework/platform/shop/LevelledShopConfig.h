#pragma once

#include "framework/platform/shop/ShopRecords.h"

#include <vector>

namespace qel {

/// The configuration of a channel that has an icon and opens at a player level.
template <typename Product>
struct LevelledShopConfig : Record<LevelledShopConfig<Product>, ShopConfig> {
    std::vector<Product> products;
    int activeLevel = 0;
    std::string icon;

    static void fields(auto& self, auto&& field) {
        field("products", self.products);
        field("activeLevel", self.activeLevel);
        field("icon", self.icon);
    }
};

} // namespace qel
