// A string file, which an update can replace: its texts are read, and each is filled in as a format would be.

#include "Classes/logic/text/Localize.h"
#include "framework/core/config/Localization.h"
#include "tests/fuzz/Fuzz.h"

#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path path = fuzz::scratchFile("fuzz.strings");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto& texts = qel::Localization::getInstance();
    if (!texts.parseLocalizedStringFile(path.string()))
        return 0;
    // Every line may be a text; look each one up, and use it as the format that a screen would give it.
    const std::string content = fuzz::asText(data, size);
    for (size_t start = 0; start < content.size();) {
        const size_t end = std::min(content.find('\n', start), content.size());
        const std::string line = content.substr(start, end - start);
        if (const auto open = line.find('"'), close = line.find('"', open + 1);
            open != std::string::npos && close != std::string::npos) {
            const std::string text = texts.getLocalizedString(line.substr(open + 1, close - open - 1));
            (void)formatText(text, {int64_t{720}, std::string_view("Oscar"), int64_t{-1}});
        }
        start = end + 1;
    }
    return 0;
}
