#pragma once

#include "framework/core/streams/BinaryStream.h"

#include <map>
#include <string>

namespace qel {

/// A small scrambled key-value store with a copy on shared storage, which outlives a reinstallation or a damaged file.
/// For the main thread only.
class WUserDefault {
public:
    static WUserDefault& getInstance();

    /// Reads the stored values.
    WUserDefault();

    /// False when the key is absent or its value is too short for a T.
    template <typename T>
    [[nodiscard]] bool get(const std::string& key, T& out) const {
        const auto found = m_values.find(key);
        if (found == m_values.end())
            return false;
        try {
            T value{};
            found->second.beginRead();
            found->second >> value;
            out = std::move(value);
            return true;
        } catch (const BinaryStreamException&) {
            return false;
        }
    }

    /// Stores the value at once.
    template <typename T>
    void put(const std::string& key, const T& value) {
        BinaryStream encoded;
        encoded << value;
        m_values[key] = std::move(encoded);
        saveData();
    }

    void readData();
    void saveData() const;

private:
    bool readFrom(const std::string& path);

    std::string m_internalPath;
    std::string m_externalPath;
    std::map<std::string, BinaryStream> m_values;
};

} // namespace qel
