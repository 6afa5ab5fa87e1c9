#pragma once

#include <map>
#include <string>

namespace engine {

/// The app's few stored switches and notes, for the main thread. Every change is written at once.
class KeyValueStore {
public:
    static KeyValueStore& getInstance();

    /// Loads the file and keeps later changes in it. Until then the values live in memory only.
    void open(const std::string& path);

    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;
    void setStringForKey(const std::string& key, const std::string& value);

    [[nodiscard]] bool getBoolForKey(const std::string& key, bool fallback = false) const;
    void setBoolForKey(const std::string& key, bool value);

    /// Writes the changes that could not be written when they were made.
    void flush();

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_unsaved = false;
};

} // namespace engine
