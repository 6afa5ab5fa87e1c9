// A file that the game keeps on the device, as a damaged disk or a curious player could leave it: the save, the cached
// game configuration, or any data file. The first byte chooses; the rest is the file's text, which is enciphered as
// the game would have written it, except for the raw kind.

#include "BuildSettings.h"
#include "Classes/logic/config/GameConfig.h"
#include "Classes/logic/model/Game.h"
#include "framework/core/util/CommonUtils.h"
#include "tests/fuzz/Fuzz.h"

namespace {

enum class Kind : uint8_t { Raw, Save, GameConfiguration, Count };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const auto kind = static_cast<Kind>(data[0] % static_cast<uint8_t>(Kind::Count));
    std::string text = fuzz::asText(data + 1, size - 1);
    static const std::string path = fuzz::scratchFile("data-file").string();

    switch (kind) {
    case Kind::Raw:
        for (const bool compressed : {false, true}) {
            std::string bytes = text;
            (void)qel::CommonUtils::decodeData(bytes, settings::kAccountKey, settings::kSaveOffset, settings::kSaveMask,
                                               compressed);
        }
        break;
    case Kind::Save:
        qel::CommonUtils::saveDataToFile(path, text, settings::kAccountKey, settings::kSaveOffset, settings::kSaveMask,
                                         true);
        (void)Game::getInstance().load(path);
        break;
    case Kind::GameConfiguration: {
        qel::CommonUtils::saveDataToFile(path, text, settings::kGameConfigKey, settings::kGameConfigOffset,
                                         settings::kGameConfigMask, true);
        GameConfig config;
        (void)qel::CommonUtils::loadObjectFromFile(path, config, settings::kGameConfigKey, settings::kGameConfigOffset,
                                                   settings::kGameConfigMask, true);
        break;
    }
    case Kind::Count: break;
    }
    return 0;
}
