#pragma once

#include "framework/platform/shop/PurchaseHelper.h"

#include <vector>

namespace qel {

inline constexpr char kEventTypeBSharkOnFinishPay[] = "kEventTypeBSharkOnFinishPay";
inline constexpr char kEventTypeBSharkOnGetPayInfo[] = "kEventTypeBSharkOnGetPayInfo";

/// One kind of premium message: what it costs and where it goes.
struct BSPSMSInfo {
    std::string amount;
    std::string coinUnit;
    std::string currency;
    std::string price;
    std::string keyWord;
    std::string psmsConfId;
    std::string shortCode;
};

/// The messages that the player's operator offers.
struct BSPayInfo {
    std::string errorCode;
    std::string orderId;
    std::vector<BSPSMSInfo> psmsInfoList;
};

/// One message has been sent, or could not be. The texts are valid during the dispatch only.
struct BSharkOnFinishPayEvent : WEvent {
    BSharkOnFinishPayEvent(std::string_view code, std::string_view id, std::string_view text)
        : WEvent(kEventTypeBSharkOnFinishPay), status(code), orderId(id), extraText(text) {}

    [[nodiscard]] bool succeeded() const { return status == "00"; }

    std::string_view status;
    std::string_view orderId;
    std::string_view extraText;
};

/// The answer to `getPayInfo`, valid during the dispatch only.
struct BSharkOnGetPayInfoEvent : WEvent {
    explicit BSharkOnGetPayInfoEvent(const BSPayInfo& info) : WEvent(kEventTypeBSharkOnGetPayInfo), payInfo(&info) {}

    const BSPayInfo* payInfo;
};

void qel_android_bspay_init(const std::string& appId, const std::string& appKey);
void qel_android_bspay_getPayInfo();
void qel_android_bspay_pay(const std::string& requestPrice);

/// The bridge to BShark's SDK.
class BSharkPurchaseHelper : public PurchaseHelper<BSharkPurchaseHelper> {
public:
    static constexpr auto init = qel_android_bspay_init;
    static constexpr auto getPayInfo = qel_android_bspay_getPayInfo;
    static constexpr auto pay = qel_android_bspay_pay;

    void onFinishPay(const std::string& status, const std::string& orderId, const std::string& extraText) {
        dispatchEvent(BSharkOnFinishPayEvent(status, orderId, extraText));
    }
    void onGetPayInfo(const BSPayInfo& payInfo) { dispatchEvent(BSharkOnGetPayInfoEvent(payInfo)); }
};

} // namespace qel
