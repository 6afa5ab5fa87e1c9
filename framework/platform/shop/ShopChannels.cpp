#include "framework/platform/shop/ShopChannels.h"

#include "framework/platform/shop/googleplay/GooglePlayShopMan.h"

namespace qel {
namespace {

ShopMan* shopManOf(int purchasePlatform) {
    switch (purchasePlatform) {
    case PurchasePlatform::GooglePlay: return &GooglePlayShopMan::getInstance();
    default: return nullptr;
    }
}

} // namespace

void startShopChannels(const std::set<int>& purchasePlatforms) {
    for (const int platform : purchasePlatforms) {
        if (ShopMan* man = shopManOf(platform))
            ShopMan::addSupportedShopMan(*man);
    }
    for (const auto& [platform, man] : ShopMan::getSupportedShopMans())
        man->init();
    ShopMan::activateShopMan(PurchasePlatform::GooglePlay, true);
}

} // namespace qel
