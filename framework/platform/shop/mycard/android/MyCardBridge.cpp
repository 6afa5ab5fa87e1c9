#include "engine/jni/Jni.h"
#include "framework/platform/shop/mycard/MyCardPurchaseHelper.h"

namespace qel {
namespace {

constexpr char kWrapper[] = "qel/mycard/MyCardPay";

} // namespace

void qel_android_mycard_init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer) {
    jni::callStatic(kWrapper, "init", gameId, companySecurityKey, isTestServer);
}

void qel_android_mycard_changeRealm(const std::string& id, const std::string& name) {
    jni::callStatic(kWrapper, "changeRealm", id, name);
}

void qel_android_mycard_changeCharacter(const std::string& id, const std::string& name) {
    jni::callStatic(kWrapper, "changeCharacter", id, name);
}

void qel_android_mycard_pay(const std::string& productDesc, const std::string& price, const std::string& cpTxId,
                            const std::string& count) {
    jni::callStatic(kWrapper, "pay", productDesc, price, cpTxId, count);
}

extern "C" JNIEXPORT void Java_qel_mycard_MyCardPay_onFinishPay(JNIEnv*, jclass) {
    MyCardPurchaseHelper::getInstance().onFinishPay();
}

} // namespace qel
