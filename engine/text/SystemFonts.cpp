/*
 * Asks fontconfig for the font files of three weights, either on the spot or on a background
 * thread. prefetchSystemFonts leaves a future that findSystemFonts later collects; without one,
 * findSystemFonts searches by itself. Only the search runs on the other thread, while the shared
 * future is handled by the callers.
 */
#include "engine/text/SystemFonts.h"

#include "engine/base/Handle.h"
#include "engine/base/Immortal.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <thread>

namespace engine {

namespace {

std::vector<std::string> findFonts(FcConfig* config, const char* description) {
    const Handle<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
    if (!config || !pattern)
        return {};
    // Fontconfig requires both substitutions before sorting; they fill in the configured rules and
    // the defaults that the match relies on.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    // FcTrue trims the list, dropping fonts that add no characters to those ahead of them.
    const Handle<FcFontSet, FcFontSetDestroy> fonts(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));

    std::vector<std::string> files;
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        FcChar8* file = nullptr;
        FcBool isOutline = FcFalse;
        FcPatternGetBool(fonts->fonts[index], FC_OUTLINE, 0, &isOutline);
        // Bitmap fonts are skipped. The path belongs to the pattern, so it is copied before the
        // font set is destroyed.
        if (isOutline && FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    return files;
}

using FontFiles = std::array<std::vector<std::string>, 3>;

FontFiles searchSystemFonts() {
    // Reading the configuration takes most of the time, and every search has a configuration of its own.
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    // The order must match FontWeight, whose values serve as indices into this array.
    return {findFonts(config.get(), "Lato:regular"), findFonts(config.get(), "Lato:bold"),
            findFonts(config.get(), "Lato:black:style=Black")};
}

std::future<FontFiles>& prefetchedFonts() {
    static Immortal<std::future<FontFiles>> fonts;
    return *fonts;
}

} // namespace

FontFiles findSystemFonts() {
    // Taking the result leaves the future invalid, so a further call searches anew. An exception
    // from the thread is rethrown here.
    if (prefetchedFonts().valid())
        return prefetchedFonts().get();
    return searchSystemFonts();
}

void prefetchSystemFonts() {
    if (prefetchedFonts().valid())
        return;
    std::promise<FontFiles> fonts;
    // The future is taken before the promise moves into the thread.
    prefetchedFonts() = fonts.get_future();
    // Nothing waits for the search but through its result, and it never outlives the process.
    std::thread([fonts = std::move(fonts)]() mutable {
        // An exception that left the thread function would end the process, so it is handed to the
        // waiting caller.
        try {
            fonts.set_value(searchSystemFonts());
        } catch (...) {
            fonts.set_exception(std::current_exception());
        }
    }).detach();
}

} // namespace engine
