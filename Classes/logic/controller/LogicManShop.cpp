#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/services/Track.h"
#include "framework/platform/ads/AdLogicMan.h"
#include "framework/platform/shop/ShopMan.h"

using qel::AdLogicMan;

// The ad policy compares a level and an amount bought with its thresholds. The game knows neither number, only on which
// side of each threshold the player stands.
namespace {

template <typename Number>
Number beside(Number threshold, bool above) {
    return above ? threshold + 1 : threshold - 1;
}

int64_t amountBought(bool hasBought) {
    return beside<int64_t>(AdLogicMan::getInstance().getConfig().purchaseVirtualCurrencyToDisableAd, hasBought);
}

} // namespace

// The player counts as a buyer, and so sees no ads, until the list of purchases says otherwise.
void LogicMan::startAdPolicy(bool reachedAdLevel) {
    AdLogicMan& policy = AdLogicMan::getInstance();
    policy.onFinishLoading(beside(policy.getConfig().enableAdAtLevel, reachedAdLevel), amountBought(true));
}

// A guest that has no save yet is known by the profile that follows the login.
void LogicMan::updateShopPlayer() {
    qel::ShopMan::setPlayerId(m_isLogin ? m_player.id : 0);
}

void LogicMan::onBoughtProduct(const std::string& productId) {
    onGetBoughtProductList({productId});
}

void LogicMan::onGetBoughtProductList(const std::vector<std::string>& productIds) {
    Game::getInstance().boughtProducts.insert(productIds.begin(), productIds.end());
    AdLogicMan::getInstance().onPurchase(amountBought(!productIds.empty()));
}

void LogicMan::outOfCoinOrDiamond(bool coin) {
    if (coin)
        Track::outOfCoin();
    else
        Track::outOfDiamond();
}

void LogicMan::chooseAndOpenShop(UIBase& from, ShopTab tab, engine::Transition transition) {
    const auto& active = qel::ShopMan::getActiveShopMans();
    if (active.size() != 1)
        return;
    qel::ShopMan& shop = *active.begin()->second;
    if (!shop.getProducts().empty())
        Screens::getInstance().showShop(from, shop, tab, transition);
}
