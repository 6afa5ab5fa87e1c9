#include "engine/jni/Jni.h"
#include "framework/platform/shop/cmgc/CMGCPurchaseHelper.h"

namespace qel {
namespace {

constexpr char kWrapper[] = "qel/cmgc/CMGCBilling";

} // namespace

void qel_android_cmgc_billing_init() {
    jni::callStatic(kWrapper, "init");
}

void qel_android_cmgc_billing_doBilling(bool useSms, bool isRepeated, const std::string& billingIndex) {
    jni::callStatic(kWrapper, "doBilling", useSms, isRepeated, billingIndex);
}

bool qel_android_cmgc_billing_getActivateFlag(const std::string& billingIndex) {
    return jni::callStatic<bool>(kWrapper, "getActivateFlag", billingIndex);
}

bool qel_android_cmgc_billing_isMusicEnabled() {
    return jni::callStatic<bool>(kWrapper, "isMusicEnabled");
}

extern "C" JNIEXPORT void Java_qel_cmgc_CMGCBilling_onBillingResult(JNIEnv* env, jclass, jint result, jstring text) {
    CMGCPurchaseHelper::getInstance().onBillingResult(result, jni::fromJava<std::string>(env, text));
}

} // namespace qel
