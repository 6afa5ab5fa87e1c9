#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

// Lookups that answer with a pointer into the container, or with null.

template <typename List>
auto* itemAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

template <typename List>
auto* firstItem(List& list, auto&& matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found != list.end() ? &*found : nullptr;
}

template <typename Map>
auto* valueOf(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

template <typename Map>
auto* firstValue(Map& map, auto&& matches) {
    auto* entry = firstItem(map, [&](const auto& candidate) { return matches(candidate.second); });
    return entry ? &entry->second : nullptr;
}
