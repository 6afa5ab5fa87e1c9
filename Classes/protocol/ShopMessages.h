#pragma once

#include "Classes/protocol/Message.h"
#include "framework/platform/ads/AdConfig.h"
#include "framework/platform/shop/AppStoreRecords.h"
#include "framework/platform/shop/GooglePlayRecords.h"

/// Configures one ad location.
struct S2CAdLocationConfig : Reply<S2CAdLocationConfig, 8> {
    qel::AdLocationConfig config;

    static void fields(auto& self, auto&& field) { field("config", self.config); }
};

/// Configures the ad policy.
struct S2CAdLogicConfig : Reply<S2CAdLogicConfig, 9> {
    qel::AdLogicConfig config;

    static void fields(auto& self, auto&& field) { field("config", self.config); }
};

/// The products sold through the App Store.
struct S2CAppStoreShopConfig : Reply<S2CAppStoreShopConfig, 10> {
    qel::AppStoreShopConfig config;

    static void fields(auto& self, auto&& field) { field("config", self.config); }
};

/// The products sold through Google Play.
struct S2CGooglePlayShopConfig : Reply<S2CGooglePlayShopConfig, 11> {
    qel::GooglePlayShopConfig config;

    static void fields(auto& self, auto&& field) { field("config", self.config); }
};

/// Asks the server to check and deliver an App Store purchase.
struct C2SAppStoreVerifyPurchase : Request<C2SAppStoreVerifyPurchase, 12> {
    qel::AppStoreVerifyPurchaseReq req;

    static void fields(auto& self, auto&& field) { field("req", self.req); }
};

/// Asks the server to check and deliver a Google Play purchase.
struct C2SGooglePlayVerifyPurchase : Request<C2SGooglePlayVerifyPurchase, 13> {
    qel::GooglePlayVerifyPurchaseReq req;

    static void fields(auto& self, auto&& field) { field("req", self.req); }
};

/// The verdict on an App Store purchase.
struct S2CAppStoreVerifyPurchase : Reply<S2CAppStoreVerifyPurchase, 14> {
    int retcode = 0; ///< 0 when it was accepted.
    qel::AppStoreVerifyPurchaseRes res;

    static void fields(auto& self, auto&& field) {
        field("retcode", self.retcode);
        field("res", self.res);
    }
};

/// The verdict on a Google Play purchase.
struct S2CGooglePlayVerifyPurchase : Reply<S2CGooglePlayVerifyPurchase, 15> {
    int retcode = 0; ///< 0 when it was accepted.
    qel::GooglePlayVerifyPurchaseRes res;

    static void fields(auto& self, auto&& field) {
        field("retcode", self.retcode);
        field("res", self.res);
    }
};
