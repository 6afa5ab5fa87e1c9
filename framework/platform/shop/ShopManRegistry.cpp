/*
 * Keeps two maps by purchase platform, one of the supported managers and one of those that may
 * sell now. Both hold plain pointers, so a manager must outlive its entries. A new player level
 * rechecks the supported managers, while a new player makes the active ones take up their
 * unfinished purchases.
 */
#include "framework/platform/shop/ShopMan.h"

namespace qel {
namespace {

ShopMan* find(const ShopMan::ShopMans& mans, int purchasePlatform) {
    const auto entry = mans.find(purchasePlatform);
    return entry == mans.end() ? nullptr : entry->second;
}

} // namespace

void ShopMan::addSupportedShopMan(ShopMan& man) {
    (*_supportedShopMans)[man.getPurchasePlatform()] = &man;
}

ShopMan* ShopMan::getSupportedShopMan(int purchasePlatform) {
    return find(*_supportedShopMans, purchasePlatform);
}

ShopMan* ShopMan::getActiveShopMan(int purchasePlatform) {
    return find(*_activeShopMans, purchasePlatform);
}

void ShopMan::getSupportedPurchasePlatforms(std::vector<int>& out) {
    for (const auto& [platform, man] : *_supportedShopMans)
        out.push_back(platform);
}

bool ShopMan::getActiveShopMansWithProduct(const std::string& productId, std::vector<ShopMan*>& out) {
    for (const auto& [platform, man] : *_activeShopMans) {
        if (man->getProduct(productId))
            out.push_back(man);
    }
    return !out.empty();
}

void ShopMan::activateShopMan(int purchasePlatform, bool activate) {
    if (ShopMan* man = getSupportedShopMan(purchasePlatform))
        activateShopMan(*man, activate);
}

// Repeating a call is harmless: it rewrites the same entry or erases one that is already gone.
void ShopMan::activateShopMan(ShopMan& man, bool activate) {
    if (activate)
        (*_activeShopMans)[man.getPurchasePlatform()] = &man;
    else
        _activeShopMans->erase(man.getPurchasePlatform());
}

// Managers before the gap keep their new sender. With platforms 1, 2 and 3 supported and senders
// for 1 and 3, only 1 is set. Activity isn't rechecked here, although `canActivate` depends on the
// sender.
bool ShopMan::setShopReqToServerCallbacks(const std::map<int, ShopReqToServerCallback>& callbacks) {
    for (const auto& [platform, man] : *_supportedShopMans) {
        const auto callback = callbacks.find(platform);
        if (callback == callbacks.end())
            return false;
        man->_shopReqToServerCallback = callback->second;
    }
    return true;
}

void ShopMan::setPlayerLevel(int level) {
    *_playerLevel = level;
    // Comes after the level is stored, because `canActivate` reads it.
    checkActivateShopMans();
}

void ShopMan::setPlayerId(int64_t id) {
    // Reporting the same player again doesn't send the orders a second time.
    if (id == *_playerId)
        return;
    *_playerId = id;
    if (id != 0)
        checkUnfinishedPurchases();
}

void ShopMan::checkActivateShopMans() {
    // The checks change the active map, so the loop walks the supported one, whose iterators stay
    // valid.
    for (const auto& [platform, man] : *_supportedShopMans)
        man->checkActivate();
}

void ShopMan::checkUnfinishedPurchases() {
    // This loop walks the active map itself, so a hook must not deactivate its own manager:
    // erasing the current entry would invalidate the iterator.
    for (const auto& [platform, man] : *_activeShopMans)
        man->doCheckUnfinishedPurchases();
}

} // namespace qel
