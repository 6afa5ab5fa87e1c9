#include "engine/jni/Jni.h"
#include "framework/platform/shop/mol/MOLPurchaseHelper.h"

namespace qel {

void qel_android_molpay_openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                                    const std::string& paymentId) {
    jni::callStatic("qel/mol/MOLPay", "openWebView", width, height, paymentUrl, returnUrl, paymentId);
}

extern "C" JNIEXPORT void Java_qel_mol_MOLPay_onFinishPay(JNIEnv* env, jclass, jboolean failed, jstring paymentId) {
    MOLPurchaseHelper::getInstance().onFinishPay(failed != JNI_FALSE, jni::fromJava<std::string>(env, paymentId));
}

} // namespace qel
