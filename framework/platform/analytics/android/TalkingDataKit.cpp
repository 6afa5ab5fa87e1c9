/*
 * Implements the TalkingData classes by turning each call into a function name and a list of
 * texts, which one Java method, record, receives. The methods share a single switch, set by
 * setJavaVM; until it is on, records are dropped and not queued.
 */
#include "framework/platform/analytics/TalkingDataKit.h"

#include "engine/jni/Jni.h"

#include <fmt/format.h>

namespace {

bool s_hasJavaVM = false;

// The one place where the switch is tested, so every record must pass through here.
void recordAll(const char* function, const std::vector<std::string>& arguments) {
    if (s_hasJavaVM)
        jni::callStatic("qel/talkingdata/TalkingDataKit", "record", function, arguments);
}

// Turns the arguments into texts in the order given, which is all the Java side has to tell them
// apart.
void record(const char* function, const auto&... arguments) {
    recordAll(function, {fmt::to_string(arguments)...});
}

} // namespace

// Keeps only whether there is a VM, not the pointer. Passing null stops the recording again.
void TDCCTalkingDataGA::setJavaVM(JavaVM_* vm) {
    s_hasJavaVM = vm != nullptr;
}

void TDCCTalkingDataGA::onEvent(const char* name, const std::map<std::string, std::string>* params) {
    // The name comes first, then one text for each parameter: "buy" with a=1 and b=2 gives "buy",
    // "a=1", "b=2". Null parameters leave the name alone.
    std::vector<std::string> arguments{name};
    if (params) {
        for (const auto& [key, value] : *params)
            arguments.push_back(fmt::format("{}={}", key, value));
    }
    recordAll("onEvent", arguments);
}

TDCCAccount* TDCCAccount::setAccount(const char* accountId) {
    // One object serves all accounts, so each call returns the same pointer, and the caller must
    // not delete it.
    static TDCCAccount account;
    record("setAccount", accountId);
    return &account;
}

void TDCCAccount::setAccountType(int type) {
    record("setAccountType", type);
}

void TDCCAccount::setLevel(int level) {
    record("setLevel", level);
}

void TDCCVirtualCurrency::onChargeRequest(const char* orderId, const char* iapId, double currencyAmount,
                                          const char* currencyType, double virtualCurrencyAmount,
                                          const char* paymentType) {
    // Two decimals hide the noise of a price that began as a float: 4.99f widened to double would
    // otherwise read 4.989999771118164.
    record("onChargeRequest", orderId, iapId, fmt::format("{:.2f}", currencyAmount), currencyType,
           virtualCurrencyAmount, paymentType);
}

void TDCCVirtualCurrency::onChargeSuccess(const char* orderId) {
    record("onChargeSuccess", orderId);
}

void TDCCVirtualCurrency::onReward(double amount, const char* reason) {
    record("onReward", amount, reason);
}

void TDCCItem::onPurchase(const char* item, int count, double price) {
    record("onPurchase", item, count, price);
}

void TDCCItem::onUse(const char* item, int count) {
    record("onUse", item, count);
}

void TDCCMission::onBegin(const char* missionId) {
    record("onBegin", missionId);
}

void TDCCMission::onCompleted(const char* missionId) {
    record("onCompleted", missionId);
}

void TDCCMission::onFailed(const char* missionId, const char* cause) {
    record("onFailed", missionId, cause);
}
