#include "engine/jni/Jni.h"
#include "framework/platform/shop/fortumo/FortumoPurchaseHelper.h"

namespace qel {
namespace {

constexpr char kWrapper[] = "qel/fortumo/FortumoPay";

} // namespace

void qel_android_fortumo_init(const std::string& serviceId, const std::string& inAppSecret, bool debugLogging) {
    jni::callStatic(kWrapper, "init", serviceId, inAppSecret, debugLogging);
}

void qel_android_fortumo_pay(int productKind, const std::string& displayName, const std::string& productId,
                             const std::string& price, const std::string& currency, float priceFactor, int iconId) {
    jni::callStatic(kWrapper, "pay", productKind, displayName, productId, price, currency, double{priceFactor}, iconId);
}

extern "C" JNIEXPORT void Java_qel_fortumo_FortumoPay_onFinishPay(JNIEnv* env, jclass, jint result, jstring paymentCode,
                                                                  jlong messageId, jstring extraText, jstring price,
                                                                  jstring currency, jstring creditAmount,
                                                                  jstring creditName) {
    const auto text = [env](jstring value) { return jni::fromJava<std::string>(env, value); };
    const FortumoPayment payment{.paymentCode = text(paymentCode),
                                 .messageId = messageId,
                                 .price = text(price),
                                 .currency = text(currency),
                                 .creditAmount = text(creditAmount),
                                 .creditName = text(creditName)};
    FortumoPurchaseHelper::getInstance().onFinishPay(result, payment, text(extraText));
}

} // namespace qel
