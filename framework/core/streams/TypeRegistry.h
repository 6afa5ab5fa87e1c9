#pragma once

#include "framework/core/threads/Mutex.h"

#include <map>

namespace qel {

/// One entry for each message type, safe to fill while other threads look things up.
template <typename Entry>
class TypeRegistry {
public:
    void set(int type, Entry entry) {
        const ScopedMutex lock(m_mutex);
        m_entries[type] = std::move(entry);
    }

    /// A null entry when the type has none.
    [[nodiscard]] Entry find(int type) {
        const ScopedMutex lock(m_mutex);
        const auto entry = m_entries.find(type);
        return entry == m_entries.end() ? Entry() : entry->second;
    }

private:
    Mutex m_mutex;
    std::map<int, Entry> m_entries;
};

} // namespace qel
