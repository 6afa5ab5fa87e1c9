#pragma once

#include <map>
#include <string>

namespace qel {

/// A text file of `[section]` headers and `key = value` lines; `;` and `#` begin a comment line.
/// Keys before the first header belong to the section with the empty name.
class Conf {
public:
    using Section = std::map<std::string, std::string>;

    [[nodiscard]] bool loadConfig(const std::string& path);
    /// Adds the values of a text, up to its first faulty line.
    [[nodiscard]] bool loadContent(const std::string& text);

    [[nodiscard]] const Section* getSection(const std::string& section) const;
    void put(const std::string& section, const std::string& key, const std::string& value);

    // Each leaves `out` alone and returns false when there is no such key.
    bool getString(const std::string& section, const std::string& key, std::string& out) const;
    bool getInt(const std::string& section, const std::string& key, int& out) const;
    bool getFloat(const std::string& section, const std::string& key, float& out) const;

private:
    [[nodiscard]] bool parseLine(const std::string& line, std::string& section);
    [[nodiscard]] const std::string* find(const std::string& section, const std::string& key) const;

    std::map<std::string, Section> m_sections;
};

} // namespace qel
