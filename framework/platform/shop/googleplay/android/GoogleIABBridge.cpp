#include "framework/platform/shop/googleplay/android/GoogleIABBridge.h"

#include "engine/jni/Jni.h"
#include "framework/platform/shop/googleplay/GooglePlayPurchaseHelper.h"

namespace qel {
namespace {

constexpr char kBillingClass[] = "qel/googleiab/GoogleIAB";

using JavaInventory = jni::Object<"com/google/iab/Inventory">;
using JavaPurchase = jni::Object<"com/google/iab/Purchase">;
using JavaSkuDetails = jni::Object<"com/google/iab/SkuDetails">;

std::optional<jni::List<std::string>> listOrNull(const std::vector<std::string>& skus) {
    return skus.empty() ? std::nullopt : std::optional(jni::List<std::string>{skus});
}

/// Names each property of a Java purchase once, for its getter and its setter.
void forEachProperty(auto& purchase, const auto& visit) {
    visit("ItemType", purchase.itemType);
    visit("OrderId", purchase.orderId);
    visit("PackageName", purchase.packageName);
    visit("Sku", purchase.sku);
    visit("PurchaseTime", purchase.purchaseTime);
    visit("PurchaseState", purchase.purchaseState);
    visit("DeveloperPayload", purchase.developerPayload);
    visit("Token", purchase.token);
    visit("OriginalJson", purchase.purchaseData);
    visit("Signature", purchase.signature);
}

GooglePlayPurchase readPurchase(const JavaPurchase& object) {
    GooglePlayPurchase purchase;
    forEachProperty(purchase, [&object]<typename T>(const std::string& name, T& value) {
        value = object.call<T>(("get" + name).c_str());
    });
    return purchase;
}

GooglePlaySkuDetail readSkuDetail(const JavaSkuDetails& object) {
    const auto text = [&object](const char* getter) { return object.call<std::string>(getter); };
    return {.itemType = text("getItemType"),
            .sku = text("getSku"),
            .price = text("getPrice"),
            .priceMicros = text("getPriceMicros"),
            .currency = text("getCurrency"),
            .title = text("getTitle"),
            .description = text("getDescription")};
}

GooglePlayInventory readInventory(const JavaInventory& object) {
    GooglePlayInventory inventory;
    for (const JavaSkuDetails& element : object.call<jni::List<JavaSkuDetails>>("getAllSkuDetails").items) {
        const GooglePlaySkuDetail detail = readSkuDetail(element);
        inventory.skuDetails[detail.sku] = detail;
    }
    for (const JavaPurchase& element : object.call<jni::List<JavaPurchase>>("getAllPurchases").items) {
        const GooglePlayPurchase purchase = readPurchase(element);
        inventory.purchases[purchase.sku] = purchase;
    }
    return inventory;
}

} // namespace

void qel_android_googleiab_init(bool debugLogging) {
    jni::callStatic(kBillingClass, "init", debugLogging);
}

void qel_android_googleiab_queryInventory(const std::vector<std::string>& inappSkus,
                                          const std::vector<std::string>& subsSkus) {
    const bool wantsDetails = !inappSkus.empty() || !subsSkus.empty();
    jni::callStatic(kBillingClass, "queryInventory", wantsDetails, listOrNull(inappSkus), listOrNull(subsSkus));
}

void qel_android_googleiab_purchase(const std::string& sku, const std::string& skuType,
                                    const std::string& developerPayload) {
    jni::callStatic(kBillingClass, "launchPurchaseFlow", sku, skuType, developerPayload);
}

void qel_android_googleiab_consume(const GooglePlayPurchase& purchase) {
    const auto object = JavaPurchase::create();
    forEachProperty(purchase, [&object](const std::string& name, const auto& value) {
        object.call(("set" + name).c_str(), value);
    });
    jni::callStatic(kBillingClass, "consume", object);
}

extern "C" JNIEXPORT void Java_qel_googleiab_GoogleIAB_finishInit(JNIEnv*, jclass, jint result) {
    GooglePlayPurchaseHelper::getInstance().finishInit(result);
}

extern "C" JNIEXPORT void Java_qel_googleiab_GoogleIAB_finishQueryInventory(JNIEnv* env, jclass, jint result,
                                                                            jobject object) {
    const GooglePlayInventory inventory = readInventory({env, object});
    GooglePlayPurchaseHelper::getInstance().finishQueryInventory(result, object ? &inventory : nullptr);
}

extern "C" JNIEXPORT void Java_qel_googleiab_GoogleIAB_finishPurchase(JNIEnv* env, jclass, jint result,
                                                                      jobject object) {
    const GooglePlayPurchase purchase = readPurchase({env, object});
    GooglePlayPurchaseHelper::getInstance().finishPurchase(result, object ? &purchase : nullptr);
}

extern "C" JNIEXPORT void Java_qel_googleiab_GoogleIAB_finishConsume(JNIEnv* env, jclass, jint result, jobject object) {
    const GooglePlayPurchase purchase = readPurchase({env, object});
    GooglePlayPurchaseHelper::getInstance().finishConsume(result, object ? &purchase : nullptr);
}

} // namespace qel
