#pragma once

#include "engine/base/Renewable.h"
#include "framework/platform/shop/ShopRecords.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qel {

/// The base of every payment channel's manager, and the registry of those managers. A manager talks to its payment SDK;
/// the game, through the callbacks, talks to its server and the player. Main thread only.
class ShopMan {
public:
    /// A product outlives the configuration that brought it for as long as a purchase or a screen holds it.
    using ProductPtr = std::shared_ptr<const ShopProduct>;
    using ShopReqToServerCallback = std::function<void(const ShopServerReq&)>;
    /// Managers by purchase platform.
    using ShopMans = std::map<int, ShopMan*>;

    // The game's hooks. `InitMan::initShopManCallbacks` (Classes/logic/app/InitManShop.cpp) sets them, with the
    // senders, once the game knows its logic servers. An index is the product's place in `getProducts` and `getPrices`.

    static inline engine::Renewable<std::function<void()>> _buyProductStartCallback;
    /// The channel has taken the payment.
    static inline engine::Renewable<
        std::function<void(ShopMan&, const ShopProduct&, size_t index, const std::string& orderId)>>
        _postBuyProductSuccessCallback;
    /// The game server has confirmed it.
    static inline engine::Renewable<std::function<void(ShopMan&, const ShopVerifyPurchaseRes&, const ShopProduct&,
                                                       size_t index, const std::string& orderId)>>
        _verifyPurchaseSuccessCallback;
    /// A purchase has failed, at any stage.
    static inline engine::Renewable<std::function<void()>> _buyProductFailedCallback;

    // The registry

    static void addSupportedShopMan(ShopMan& man);
    [[nodiscard]] static const ShopMans& getSupportedShopMans() { return *_supportedShopMans; }
    /// The managers that may sell now.
    [[nodiscard]] static const ShopMans& getActiveShopMans() { return *_activeShopMans; }
    [[nodiscard]] static ShopMan* getSupportedShopMan(int purchasePlatform);
    [[nodiscard]] static ShopMan* getActiveShopMan(int purchasePlatform);
    /// Appends the ids, in ascending order.
    static void getSupportedPurchasePlatforms(std::vector<int>& out);
    /// Appends the managers, and tells whether `out` then holds any.
    static bool getActiveShopMansWithProduct(const std::string& productId, std::vector<ShopMan*>& out);

    /// Sets a manager's activity whatever its state, without calling its hooks. An unknown platform is ignored.
    static void activateShopMan(int purchasePlatform, bool activate);
    static void activateShopMan(ShopMan& man, bool activate);
    /// Gives each manager the sender for its platform, and stops with false at the first that has none.
    static bool setShopReqToServerCallbacks(const std::map<int, ShopReqToServerCallback>& callbacks);
    static void setPlayerLevel(int level);
    /// The player who is logged in, 0 while nobody is. A purchase belongs to the player who started it, and only the
    /// orders of the player logged in are sent for verification; a new player's are sent at once.
    static void setPlayerId(int64_t id);
    [[nodiscard]] static int64_t getPlayerId() { return *_playerId; }
    static void checkActivateShopMans();
    /// Has each active manager send again what still waits for the server's verdict.
    static void checkUnfinishedPurchases();

    // One channel

    virtual ~ShopMan() = default;

    /// Connects to the channel's SDK.
    virtual void init() = 0;
    /// A configuration without products changes nothing.
    virtual void setShopConfig(const ShopConfig& config) = 0;
    [[nodiscard]] virtual int getPurchasePlatform() const = 0;
    /// What a verified purchase has bought, scaled by `percent`.
    [[nodiscard]] virtual int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result,
                                                                 const ShopProduct& product, int percent) const;

    [[nodiscard]] const std::vector<ProductPtr>& getProducts() const { return _products; }
    /// The first number in each product's price text, as the game server sent it.
    [[nodiscard]] const std::vector<double>& getPrices() const { return _prices; }
    [[nodiscard]] const std::string& getCurrency() const { return _currency; }
    [[nodiscard]] const std::string& getIcon() const { return _icon; }
    /// Null when there is none.
    [[nodiscard]] ProductPtr getProduct(const std::string& productId) const;

    /// Makes the manager active when it has products and can activate, and inactive otherwise.
    void checkActivate();
    /// Does nothing until the game has installed a sender for this channel.
    void buyProduct(const ProductPtr& product);
    /// The game server's answer to a request to open a payment.
    void onBeginPurchase(bool ok, const ShopBeginPurchaseRes& result);
    /// The game server's verdict on a purchase.
    void onVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result);
    /// A request for a verdict has ended, after its verdict or without one; a later moment may send the order again.
    void onVerifyPurchaseEnded(const ShopVerifyPurchaseReq& request) { onPostVerifyPurchaseEnded(request); }

protected:
    static constexpr int kFullPercent = 100;

    virtual void onActivate() {}
    virtual void onDeactivate() {}
    [[nodiscard]] virtual bool canActivate() const;
    /// Starts the payment of the product, which is `_buyingProduct` by now.
    virtual void doBuyProduct(const ShopProduct& product) = 0;
    virtual void onPostBeginPurchase(bool /*ok*/, const ShopBeginPurchaseRes&) {}
    virtual void onPostVerifyPurchase(bool /*ok*/, const ShopVerifyPurchaseRes&) {}
    virtual void onPostVerifyPurchaseEnded(const ShopVerifyPurchaseReq&) {}
    virtual void doCheckUnfinishedPurchases() {}

    /// Installs products, of which there is at least one, with their prices and currency.
    void setProducts(std::vector<ProductPtr> products);
    /// Fills in the product and the device's country and hands the request to the game; false when it has no sender.
    bool sendToServer(ShopServerReq& request, const std::string& productId) const;
    /// Sends the payment of `_buyingProduct` for verification and reports it. Without a purchase or a sender, it does
    /// nothing.
    void submitPayment(ShopVerifyPurchaseReq& request, const std::string& orderId);

    // A channel's reports to the game's hooks. A success with a product that is not on sale reaches none.

    void onPostBuyProductSuccess(const std::string& productId, const std::string& orderId);
    static void onPostBuyProductFailed();
    void onPostVerifyPurchaseSuccess(const ShopVerifyPurchaseRes& result, const std::string& orderId);

    /// The share of a price that is charged.
    static inline int _discountPercent = kFullPercent;

    std::string _icon;
    /// The player level from which the channel may activate.
    int _activeLevel = 0;
    /// The product of the latest purchase; null before the first.
    ProductPtr _buyingProduct;
    ShopReqToServerCallback _shopReqToServerCallback;

private:
    /// The number of products when there is none with that id.
    [[nodiscard]] size_t indexOf(const std::string& productId) const;

    static inline engine::Renewable<ShopMans> _supportedShopMans;
    static inline engine::Renewable<ShopMans> _activeShopMans;
    static inline engine::Renewable<int> _playerLevel;
    static inline engine::Renewable<int64_t> _playerId;

    std::vector<ProductPtr> _products;
    std::vector<double> _prices;
    std::string _currency;
};

} // namespace qel
