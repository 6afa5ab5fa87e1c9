#pragma once

#include <map>
#include <set>
#include <string>

namespace qel {

/// The texts of the player's language. For the main thread only.
///
/// A string file has a `"key" = "text";` on each line, without escapes. `//` begins a comment line; `/*` begins a
/// comment that ends with the next line that ends in `*/`.
class Localization {
public:
    static Localization& getInstance();

    /// Chooses the device's language when it is supported, else the default.
    void init(const std::set<std::string>& supportedLangs, const std::string& defaultLanguage);
    /// A code such as "en" or "zh-Hant"; empty before init.
    [[nodiscard]] const std::string& getCurrentLanguage() const { return m_language; }
    /// "help.html" becomes "help-en.html".
    [[nodiscard]] std::string getLocalizedFilePath(const std::string& name) const;

    // Each replaces all texts with those of a file, or keeps them and returns false when it is missing or faulty.
    bool addDefaultLocalizedStringFile();
    bool addLocalizedStringFile(const std::string& name);
    bool parseLocalizedStringFile(const std::string& path);

    [[nodiscard]] bool hasLocalizedString(const std::string& key) const;
    /// The key itself when it has no text.
    [[nodiscard]] std::string getLocalizedString(const std::string& key) const;
    [[nodiscard]] std::string getLocalizedString(const std::string& key, const std::string& fallback) const;

private:
    std::map<std::string, std::string> m_texts;
    std::string m_language;
};

} // namespace qel
