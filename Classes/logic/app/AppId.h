#pragma once

#include <string>

/// The products that are built from this code, by the app id of their channel configuration.
class AppId {
public:
    static constexpr int kTumblevex = 0;

    AppId() = delete;

    /// Empty for an unknown id.
    static std::string getAppName(int appId) { return appId == kTumblevex ? "Tumblevex" : ""; }
};
