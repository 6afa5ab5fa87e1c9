/*
 * Loads the packer's input from disk into trees keyed by relative path. Assets are taken as read,
 * while the two configuration files are parsed, written out again as JSON and scrambled, so
 * malformed JSON stops the run here. Failed checks throw with the source's path in front of the
 * message.
 */
#include "tools/packer/Sources.h"

#include "BuildSettings.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/util/CommonUtils.h"

#include <json/value.h>

#include <stdexcept>

namespace packer {
namespace {

namespace fs = std::filesystem;

void require(bool condition, const fs::path& source, const std::string& otherwise) {
    if (!condition)
        throw std::runtime_error(source.string() + ": " + otherwise);
}

std::string read(const fs::path& source) {
    std::string content;
    require(qel::CommonUtils::readFile(source, content), source, "cannot be read");
    return content;
}

// Changes its own copy of the text in place, and returns it only if the encoding succeeded.
std::string scramble(const fs::path& source, std::string text, const std::string& key, uint8_t offset, uint8_t mask) {
    require(qel::CommonUtils::encodeData(text, key, offset, mask, true), source, "cannot be encoded");
    return text;
}

std::string channelFileOf(const fs::path& source) {
    qel::QELConfig config;
    require(qel::decodeJson(read(source), config), source, "is not JSON, or has a value of the wrong type");
    // Needs the decoded config, so it comes after decoding; a store of another platform throws
    // before anything is encoded.
    require(qel::ReleasePlatform::isValidReleasePlatform(qel::QELConfigMan::_targetPlatform, config.releasePlatform),
            source, "its releasePlatform is not a store of the target platform");
    return scramble(source, qel::encodeJson(config), settings::kChannelKey, settings::kChannelOffset,
                    settings::kChannelMask);
}

std::string gameFileOf(const fs::path& source) {
    Json::Value config;
    require(qel::parseJson(read(source), config), source, "is not JSON");
    return scramble(source, qel::toStyledJson(config), settings::kGameConfigKey, settings::kGameConfigOffset,
                    settings::kGameConfigMask);
}

} // namespace

Tree readTree(const fs::path& folder) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Directories get no entry, so empty ones vanish. Keys omit the folder: below "assets",
        // "assets/ui/a.png" becomes "ui/a.png".
        if (entry.is_regular_file())
            tree[entry.path().lexically_relative(folder)] = read(entry.path());
    }
    return tree;
}

Tree readConfiguration(const fs::path& folder) {
    // "cfg/data.xml" holds scrambled JSON despite its extension.
    return {{"channel.cfg", channelFileOf(folder / "channel.json")},
            {"cfg/data.xml", gameFileOf(folder / "game.json")}};
}

} // namespace packer
