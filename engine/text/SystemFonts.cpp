#include "engine/text/SystemFonts.h"

#include "engine/base/Handle.h"

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {

std::vector<std::string> findFonts(FcConfig* config, const char* description) {
    const Handle<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
    if (!config || !pattern)
        return {};
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    const Handle<FcFontSet, FcFontSetDestroy> fonts(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));

    std::vector<std::string> files;
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        FcChar8* file = nullptr;
        FcBool isOutline = FcFalse;
        FcPatternGetBool(fonts->fonts[index], FC_OUTLINE, 0, &isOutline);
        if (isOutline && FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    return files;
}

} // namespace

std::array<std::vector<std::string>, 3> findSystemFonts() {
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    return {findFonts(config.get(), "Lato:regular"), findFonts(config.get(), "Lato:bold"),
            findFonts(config.get(), "Lato:black:style=Black")};
}

} // namespace engine
