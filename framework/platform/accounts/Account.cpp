#include "framework/platform/accounts/Account.h"

#include "BuildSettings.h"
#include "framework/core/crypto/MD5.h"
#include "framework/core/util/Cached.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/accounts/AccountMan.h"

#include <climits>

namespace qel {
namespace {

constexpr bool kCompressed = true;

const std::string& lastLoginPath() {
    return cached(
        [] { return ClientUtils::getInternalDocumentDirectory() + "/" + AccountMan::getInstance().lastLoginFileName; });
}

std::string littleEndianBytes(int number) {
    std::string bytes;
    for (size_t i = 0; i < sizeof number; ++i)
        bytes += static_cast<char>(number >> (i * CHAR_BIT));
    return bytes;
}

} // namespace

void Account::setAccount(int newType, const std::string& newIdentity, const std::string& newPassword) {
    type = newType;
    identity = newIdentity;
    password = newPassword;
    if (AccountMan::getInstance().perAccountDataPath)
        genDataPath();
}

void Account::clear() {
    *this = Account();
}

void Account::genDataPath() {
    dataPath = ClientUtils::getInternalDocumentDirectory() + "/" + MD5::hexDigest(littleEndianBytes(type) + identity);
}

bool Account::saveToLastLoginAccount() const {
    return CommonUtils::saveObjectToFile(lastLoginPath(), *this, AccountMan::getInstance().lastLoginKey,
                                         settings::kLastLoginOffset, settings::kLastLoginMask, kCompressed);
}

bool Account::loadFromLastLoginAccount() {
    Account stored;
    if (!CommonUtils::loadObjectFromFile(lastLoginPath(), stored, AccountMan::getInstance().lastLoginKey,
                                         settings::kLastLoginOffset, settings::kLastLoginMask, kCompressed))
        return false;
    setAccount(stored.type, stored.identity, stored.password);
    return true;
}

} // namespace qel
