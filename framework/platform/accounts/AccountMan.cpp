#include "framework/platform/accounts/AccountMan.h"

#include "framework/core/config/QELConfigMan.h"
#include "framework/core/crypto/MD5.h"
#include "framework/core/util/Cached.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {

AccountMan& AccountMan::getInstance() {
    static engine::Renewable<AccountMan> instance;
    return *instance;
}

const Account& AccountMan::getGuestAccount() const {
    return cached([] {
        const bool onAndroid = QELConfigMan::_targetPlatform == TargetPlatform::Android;
        Account account;
        account.setAccount(onAndroid ? AccountType::Android : AccountType::IOS, ClientUtils::getUDID(), "");
        return account;
    });
}

std::string AccountMan::digestPassword(const std::string& clearPassword) const {
    return clearPassword.empty() ? "" : MD5::hexDigest(clearPassword);
}

void AccountMan::setLoginAccount(const Account& account) {
    Account::operator=(account);
    if (type != AccountType::None)
        saveToLastLoginAccount();
}

void AccountMan::logout(IAccountData& data) {
    if (type == AccountType::None)
        return;
    if (SocialConnectMan* connector = getCurrentSocialConnect())
        connector->socialLogout();
    saveGameData(*this, data);
    clear();
    saveToLastLoginAccount();
    data.reset();
}

bool AccountMan::existGameData(const Account& account) const {
    return !account.dataPath.empty() && CommonUtils::isFileExist(account.dataPath);
}

bool AccountMan::loadGameData(const Account& account, IAccountData& data) const {
    return !account.dataPath.empty() && data.load(account.dataPath);
}

bool AccountMan::saveGameData(const Account& account, IAccountData& data) const {
    return !account.dataPath.empty() && data.save(account.dataPath);
}

bool AccountMan::deleteGameData(const Account& account) const {
    return !account.dataPath.empty() && CommonUtils::rmFile(account.dataPath);
}

SocialConnectMan* AccountMan::getCurrentSocialConnect() const {
    return SocialConnectMan::getSocialConnectMan(type);
}

bool AccountMan::isSocialAccount(const Account& account) const {
    return SocialConnectMan::getSocialConnectMan(account.type) != nullptr;
}

void AccountMan::fastGetSocialInfo(const Account& account, SocialConnectMan::ProfileCallback callback) const {
    SocialConnectMan* connector = SocialConnectMan::getSocialConnectMan(account.type);
    if (!connector)
        return callback(nullptr);

    const auto onProfile = [wanted = account.identity, callback = std::move(callback)](const SocialInfo* profile) {
        callback(profile && profile->identity == wanted ? profile : nullptr);
    };
    connector->getSocialInfo(onProfile, false);
}

} // namespace qel
