#pragma once

// Stands in for TalkingData's native kit. Once it has the virtual machine, it writes every call into the journal of the
// Java part.

#include <map>
#include <string>

struct JavaVM_;

/// The kit itself, and events with names of the game's own.
class TDCCTalkingDataGA {
public:
    static void setJavaVM(JavaVM_* vm);
    static void onEvent(const char* name, const std::map<std::string, std::string>* params);
};

/// The player's account.
class TDCCAccount {
public:
    /// The handle belongs to the kit.
    [[nodiscard]] static TDCCAccount* setAccount(const char* accountId);
    void setAccountType(int type);
    void setLevel(int level);
};

/// How the player comes by virtual currency.
class TDCCVirtualCurrency {
public:
    static void onChargeRequest(const char* orderId, const char* iapId, double currencyAmount, const char* currencyType,
                                double virtualCurrencyAmount, const char* paymentType);
    static void onChargeSuccess(const char* orderId);
    static void onReward(double amount, const char* reason);
};

/// What the player spends it on.
class TDCCItem {
public:
    static void onPurchase(const char* item, int count, double price);
    static void onUse(const char* item, int count);
};

/// The player's progress.
class TDCCMission {
public:
    static void onBegin(const char* missionId);
    static void onCompleted(const char* missionId);
    static void onFailed(const char* missionId, const char* cause);
};
