#include "framework/core/util/WUserDefault.h"

#include "BuildSettings.h"
#include "engine/base/Immortal.h"
#include "engine/base/Renewable.h"
#include "framework/core/android/AndroidUtils.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {
namespace {

using settings::kUserDefaultKey;
using settings::kUserDefaultMask;
using settings::kUserDefaultOffset;

constexpr char kFileName[] = "/.userdefault";

} // namespace

WUserDefault& WUserDefault::getInstance() {
    static engine::Renewable<WUserDefault> instance;
    return *instance;
}

WUserDefault::WUserDefault()
    : m_internalPath(AndroidUtils::getInternalDocumentDirectory() + kFileName),
      m_externalPath(AndroidUtils::getExternalPublicDirectory() + kFileName) {
    readData();
}

void WUserDefault::readData() {
    if (!readFrom(m_internalPath) && AndroidUtils::isExternalReadable())
        readFrom(m_externalPath);
}

bool WUserDefault::readFrom(const std::string& path) {
    std::string content;
    if (!CommonUtils::loadDataFromFile(path, content, kUserDefaultKey, kUserDefaultOffset, kUserDefaultMask, true))
        return false;
    try {
        std::map<std::string, BinaryStream> values;
        BinaryStream(std::move(content)) >> values;
        m_values = std::move(values);
        return true;
    } catch (const BinaryStreamException&) {
        return false;
    }
}

void WUserDefault::saveData() const {
    BinaryStream content;
    content << m_values;
    const auto saveTo = [&content](const std::string& path) {
        return CommonUtils::saveDataToFile(path, content.data(), kUserDefaultKey, kUserDefaultOffset, kUserDefaultMask,
                                           true);
    };
    saveTo(m_internalPath);
    if (AndroidUtils::isExternalWritable())
        saveTo(m_externalPath);
}

} // namespace qel
