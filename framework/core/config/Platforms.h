#pragma once

#include <string>

// The ids that travel in messages and configuration files as plain numbers, with their names.
// The name of an id that is not listed is empty.

namespace qel {

/// The operating systems that a build can run on.
class TargetPlatform {
public:
    enum Id : int { None, IOS, Android };

    [[nodiscard]] static const std::string& getTargetPlatformName(int id);
};

/// The stores that a build can be released in; only those that the code tells apart have a constant.
class ReleasePlatform {
public:
    enum Id : int { AppStore = 1, GooglePlay = 1000 };

    [[nodiscard]] static const std::string& getReleasePlatformName(int id);
    /// Whether the store sells apps for that operating system.
    [[nodiscard]] static bool isValidReleasePlatform(int targetPlatform, int releasePlatform);
};

/// The payment channels.
class PurchasePlatform {
public:
    enum Id : int { None, AppStore, GooglePlay, MOLPointsWallet, MOLPointsCard, MyCard, Fortumo, BShark, CMGC };

    [[nodiscard]] static const std::string& getPurchasePlatformName(int id);
};

/// The kinds of login; a guest has the type of the device's operating system.
class AccountType {
public:
    enum Id : int { None, IOS, Android, Facebook, QQ, WeiXin, SinaWeiBo, Email };

    [[nodiscard]] static const std::string& getAccountTypeName(int id);
};

} // namespace qel
