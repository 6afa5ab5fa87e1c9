/*
 * Chooses one language, then serves texts from a map that a string file fills. init comes before
 * loading a file by its plain name, because the language becomes part of the path. A file is
 * parsed into a map of its own, which replaces the current one only after the parse succeeds.
 */
#include "framework/core/config/Localization.h"

#include "engine/base/Log.h"
#include "engine/base/Renewable.h"
#include "engine/files/FileUtils.h"
#include "framework/core/config/Languages.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {
namespace {

/// Takes the next text in double quotes, and all before it, from the front of a line.
std::optional<std::string> takeQuoted(std::string_view& line) {
    const size_t opening = line.find('"');
    // Without an opening quote, closing becomes npos too, so the single test below covers both a
    // missing and an unclosed quote. The line is then left as it was.
    const size_t closing = opening == std::string_view::npos ? opening : line.find('"', opening + 1);
    if (closing == std::string_view::npos)
        return std::nullopt;
    std::string quoted(line.substr(opening + 1, closing - opening - 1));
    // Cutting off what was read lets a second call find the next text: `"a" = "b";` yields a,
    // leaves ` = "b";`, and then yields b.
    line.remove_prefix(closing + 1);
    return quoted;
}

bool parseStrings(const std::string& content, std::map<std::string, std::string>& texts) {
    bool inBlockComment = false;
    return CommonUtils::readLinesFromContent(content, [&](std::string& line) {
        if (inBlockComment) {
            CommonUtils::rtrim(line);
            inBlockComment = !line.ends_with("*/");
            return true;
        }
        // On a line of blanks the search gives npos, and erasing that many characters empties the
        // line, so it is skipped below.
        line.erase(0, line.find_first_not_of(" \t"));
        inBlockComment = line.starts_with("/*");
        if (line.empty() || inBlockComment || line.starts_with("//"))
            return true;

        std::string_view rest = line;
        const auto key = takeQuoted(rest);
        const auto text = takeQuoted(rest);
        if (!key || !text)
            return false;
        // When a key occurs twice, the later line wins.
        texts[*key] = *text;
        return true;
    });
}

} // namespace

Localization& Localization::getInstance() {
    static engine::Renewable<Localization> instance;
    return *instance;
}

void Localization::init(const std::set<std::string>& supportedLangs, const std::string& defaultLanguage) {
    // The array access is unchecked, so getLanguage has to return an index within kLanguageCodes.
    const std::string deviceLanguage(kLanguageCodes[ClientUtils::getLanguage()]);
    m_language = supportedLangs.contains(deviceLanguage) ? deviceLanguage : defaultLanguage;
}

std::string Localization::getLocalizedFilePath(const std::string& name) const {
    // Without a dot, rfind gives npos and min turns it into the length, so the suffix goes at the
    // end: "help" becomes "help-en".
    return std::string(name).insert(std::min(name.rfind('.'), name.size()), "-" + m_language);
}

bool Localization::addDefaultLocalizedStringFile() {
    return addLocalizedStringFile("Localized.strings");
}

bool Localization::addLocalizedStringFile(const std::string& name) {
    return parseLocalizedStringFile(getLocalizedFilePath(name));
}

bool Localization::parseLocalizedStringFile(const std::string& path) {
    const std::string content = engine::FileUtils::getInstance().getStringFromFile(path);
    std::map<std::string, std::string> texts;
    if (content.empty() || !parseStrings(content, texts))
        return false;
    m_texts = std::move(texts);
    return true;
}

bool Localization::hasLocalizedString(const std::string& key) const {
    return m_texts.contains(key);
}

std::string Localization::getLocalizedString(const std::string& key) const {
    // An empty key is looked up without a warning.
    if (!key.empty() && !m_texts.contains(key))
        engine::log("warning:Localization::getLocalizedString, missing text, key={}", key);
    return getLocalizedString(key, key);
}

std::string Localization::getLocalizedString(const std::string& key, const std::string& fallback) const {
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? fallback : found->second;
}

} // namespace qel
