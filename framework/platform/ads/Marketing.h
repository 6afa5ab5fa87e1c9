#pragma once

#include "framework/core/events/WEventDispatcher.h"

#include <atomic>
#include <string>

// The marketing services, which are only started and never asked for ads.

namespace qel {

inline constexpr std::string_view kEventTypeTapjoyConnectSuccess = "kEventTypeTapjoyConnectSuccess";
inline constexpr std::string_view kEventTypeTapjoyConnectFailed = "kEventTypeTapjoyConnectFailed";

/// The bridge to the AdWords wrapper.
class AndroidAdWordsHelper {
public:
    static void reportConversion(const std::string& conversionId, const std::string& label, const std::string& value,
                                 bool repeatable);
};

/// The bridge to AppLovin's wrapper.
class AndroidAppLovinHelper {
public:
    static void init();
};

using AdWordsHelper = AndroidAdWordsHelper;
using AppLovinHelper = AndroidAppLovinHelper;

/// The bridge to Tapjoy's wrapper, which raises an event when it has connected or failed to.
class TapjoyHelper : public WEventDispatcher {
public:
    static TapjoyHelper& getInstance();

    void connect(const std::string& sdkKey);
    [[nodiscard]] bool isConnected() const { return m_connected; }

    void onConnectSuccess();
    void onConnectFailed();

private:
    std::atomic<bool> m_connected = false;
};

} // namespace qel
