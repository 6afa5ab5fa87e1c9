/*
 * Turns a set of purchase platform ids into registered and initialised managers. Registration of
 * the whole set comes first, then the start of each manager, and last the activation of Google
 * Play.
 */
#include "framework/platform/shop/ShopChannels.h"

#include "framework/platform/shop/bshark/BSharkShopMan.h"
#include "framework/platform/shop/cmgc/CMGCShopMan.h"
#include "framework/platform/shop/fortumo/FortumoShopMan.h"
#include "framework/platform/shop/googleplay/GooglePlayShopMan.h"
#include "framework/platform/shop/mol/MOLShopMan.h"
#include "framework/platform/shop/mycard/MyCardShopMan.h"

namespace qel {
namespace {

// Null for an id without a manager, which the caller skips.
ShopMan* shopManOf(int purchasePlatform) {
    switch (purchasePlatform) {
    case PurchasePlatform::GooglePlay: return &GooglePlayShopMan::getInstance();
    case PurchasePlatform::MOLPointsWallet: return &MOLPointsWalletShopMan::getInstance();
    case PurchasePlatform::MOLPointsCard: return &MOLPointsCardShopMan::getInstance();
    case PurchasePlatform::MyCard: return &MyCardShopMan::getInstance();
    case PurchasePlatform::Fortumo: return &FortumoShopMan::getInstance();
    case PurchasePlatform::BShark: return &BSharkShopMan::getInstance();
    case PurchasePlatform::CMGC: return &CMGCShopMan::getInstance();
    default: return nullptr;
    }
}

} // namespace

void startShopChannels(const std::set<int>& purchasePlatforms) {
    for (const int platform : purchasePlatforms) {
        if (ShopMan* man = shopManOf(platform))
            ShopMan::addSupportedShopMan(*man);
    }
    // Walks the registry rather than the argument, so by the first `init` all managers of the set
    // can be looked up.
    for (const auto& [platform, man] : ShopMan::getSupportedShopMans())
        man->init();
    // Skips the check of products, level and sender, so a later `checkActivate` may still switch
    // it off. Without Google Play in the registry this does nothing.
    ShopMan::activateShopMan(PurchasePlatform::GooglePlay, true);
}

} // namespace qel
