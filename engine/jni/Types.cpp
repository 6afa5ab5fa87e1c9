/*
 * Converts text between UTF-8 and Java strings in both directions. `toJava` and `fromJava` share
 * `transcode` and pass UTF-16 units with an explicit length over the JNI, so zero characters
 * survive. A null Java string comes back as empty text.
 */
#include "engine/jni/Types.h"

#include <SDL_endian.h>
#include <SDL_stdinc.h>

#include <memory>

namespace engine::jni {

namespace {

/// Converts whole texts, zero bytes included.
template <typename To, typename From>
std::basic_string<To> transcode(std::basic_string_view<From> text, const char* from, const char* to,
                                std::basic_string_view<To> replacement) {
    // Sizes the result once for the worst case. One UTF-16 unit takes at most 3 UTF-8 bytes, as
    // does the U+FFFD for a bad one, and a UTF-8 byte never yields more than one UTF-16 unit.
    constexpr std::size_t kMaxUnitsPerUnit = 3;
    const std::unique_ptr<std::remove_pointer_t<SDL_iconv_t>, int (*)(SDL_iconv_t)> converter(SDL_iconv_open(to, from),
                                                                                              SDL_iconv_close);

    std::basic_string<To> result(text.size() * kMaxUnitsPerUnit, 0);
    const char* input = reinterpret_cast<const char*>(text.data());
    char* output = reinterpret_cast<char*>(result.data());
    std::size_t inputLeft = text.size() * sizeof(From);
    std::size_t outputLeft = result.size() * sizeof(To);
    while (inputLeft > 0) {
        SDL_iconv(converter.get(), &input, &inputLeft, &output, &outputLeft);
        if (inputLeft == 0)
            break;
        // The converter stopped before the end, so one input unit is replaced and skipped; the
        // skip is what lets the loop end.
        replacement.copy(reinterpret_cast<To*>(output), replacement.size());
        output += replacement.size() * sizeof(To);
        outputLeft -= replacement.size() * sizeof(To);
        input += sizeof(From);
        inputLeft -= sizeof(From);
    }
    // `outputLeft` counts bytes, not units: 3 letters to UTF-16 reserve 9 units, leave 12 bytes,
    // and 9 - 12 / 2 keeps 3.
    result.resize(result.size() - outputLeft / sizeof(To));
    return result;
}

constexpr const char* kUtf8 = "UTF-8";
// With the byte order named, the converter adds no byte order mark to the text.
constexpr const char* kUtf16 = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-16LE" : "UTF-16BE";

} // namespace

jstring TextType::toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = transcode<char16_t>(text, kUtf8, kUtf16, u"\uFFFD");
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string TextType::fromJava(JNIEnv* env, jobject text) {
    if (!text)
        return {};
    auto* string = static_cast<jstring>(text);
    const jsize length = env->GetStringLength(string);
    std::u16string units(static_cast<std::size_t>(length), 0);
    env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units.data()));
    return transcode<char, char16_t>(units, kUtf16, kUtf8, "\uFFFD");
}

} // namespace engine::jni
