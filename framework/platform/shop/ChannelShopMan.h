#pragma once

#include "framework/platform/shop/ShopMan.h"

namespace qel {

/// What every channel's manager does with its own kind of configuration and product. `Base` is `ShopMan`, or a class in
/// between that several channels share.
template <int Platform, typename Config, typename Base = ShopMan>
class ChannelShopMan : public Base {
public:
    [[nodiscard]] int getPurchasePlatform() const final { return Platform; }

    /// Ignores another channel's configuration.
    void setShopConfig(const ShopConfig& anyConfig) final {
        const auto* config = dynamic_cast<const Config*>(&anyConfig);
        if (!config || config->products.empty())
            return;
        if constexpr (requires { config->activeLevel; }) {
            this->_icon = config->icon;
            this->_activeLevel = config->activeLevel;
        }
        _configProducts.clear();
        for (const Product& product : config->products)
            _configProducts.push_back(std::make_shared<Product>(product));
        this->setProducts({_configProducts.begin(), _configProducts.end()});
        onShopConfig(*config);
    }

protected:
    using Product = typename decltype(Config::products)::value_type;

    /// The channel's own steps, such as setting its SDK up, for a configuration whose products are now on sale.
    virtual void onShopConfig(const Config&) {}

    /// The product with this channel's keys, which are empty when it comes from another channel.
    [[nodiscard]] static Product asChannelProduct(const ShopProduct& product) {
        if (const auto* own = dynamic_cast<const Product*>(&product))
            return *own;
        Product foreign;
        static_cast<ShopProduct&>(foreign) = product;
        return foreign;
    }

    /// The same objects that `getProducts` lists.
    std::vector<std::shared_ptr<Product>> _configProducts;
};

} // namespace qel
