#include "engine/files/KeyValueStore.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <iomanip>

namespace engine {

KeyValueStore& KeyValueStore::getInstance() {
    static KeyValueStore instance;
    return instance;
}

void KeyValueStore::open(const std::string& path) {
    m_path = path;
    m_values.clear();
    m_unsaved = false;

    std::ifstream file(path);
    for (std::string key, value; file >> std::quoted(key) >> std::quoted(value);)
        m_values[key] = value;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    m_values[key] = value;
    m_unsaved = true;
    flush();
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool fallback) const {
    return m_values.contains(key) ? getStringForKey(key) == "true" : fallback;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void KeyValueStore::flush() {
    if (!m_unsaved || m_path.empty())
        return;

    // Written aside and renamed, so that a kill leaves either the old values or the new.
    const std::string draft = m_path + ".new";
    std::ofstream file(draft);
    for (const auto& [key, value] : m_values)
        file << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    file.close();

    m_unsaved = !file || std::rename(draft.c_str(), m_path.c_str()) != 0;
    if (m_unsaved)
        log("error:KeyValueStore::flush, cannot write {}", m_path);
}

} // namespace engine
