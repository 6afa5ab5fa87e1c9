#include "engine/jni/Jni.h"
#include "framework/platform/shop/bshark/BSharkPurchaseHelper.h"

namespace qel {
namespace {

constexpr char kWrapper[] = "qel/bspay/BSPay";

using JavaPayInfo = jni::Object<"qel/bspay/PayInfo">;
using JavaSmsInfo = jni::Object<"qel/bspay/SmsInfo">;

BSPSMSInfo readSmsInfo(const JavaSmsInfo& object) {
    const auto text = [&object](const char* getter) { return object.call<std::string>(getter); };
    return {.amount = text("getAmount"),
            .coinUnit = text("getCoinUnit"),
            .currency = text("getCurrency"),
            .price = text("getPrice"),
            .keyWord = text("getKeyWord"),
            .psmsConfId = text("getPsmsConfId"),
            .shortCode = text("getShortCode")};
}

BSPayInfo readPayInfo(const JavaPayInfo& object) {
    BSPayInfo info;
    info.errorCode = object.call<std::string>("getErrorCode");
    info.orderId = object.call<std::string>("getOrderId");
    for (const JavaSmsInfo& element : object.call<jni::ArrayList<JavaSmsInfo>>("getPsmsInfoList").items)
        info.psmsInfoList.push_back(readSmsInfo(element));
    return info;
}

} // namespace

void qel_android_bspay_init(const std::string& appId, const std::string& appKey) {
    jni::callStatic(kWrapper, "init", appId, appKey);
}

void qel_android_bspay_getPayInfo() {
    jni::callStatic(kWrapper, "getPayInfo");
}

void qel_android_bspay_pay(const std::string& requestPrice) {
    jni::callStatic(kWrapper, "pay", requestPrice);
}

extern "C" JNIEXPORT void Java_qel_bspay_BSPay_onFinishPay(JNIEnv* env, jclass, jstring status, jstring orderId,
                                                           jstring extraText) {
    const auto text = [env](jstring value) { return jni::fromJava<std::string>(env, value); };
    BSharkPurchaseHelper::getInstance().onFinishPay(text(status), text(orderId), text(extraText));
}

extern "C" JNIEXPORT void Java_qel_bspay_BSPay_onGetPayInfo(JNIEnv* env, jclass, jobject payInfo) {
    BSharkPurchaseHelper::getInstance().onGetPayInfo(readPayInfo({env, payInfo}));
}

} // namespace qel
