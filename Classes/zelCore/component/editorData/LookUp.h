// Look-ups for editor data, whose indices and keys come from files and cannot be trusted.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace cc {

template <class T>
bool hasIndex(const std::vector<T>& items, int64_t index) {
    return index >= 0 && std::cmp_less(index, items.size());
}

template <class T>
T itemOr(const std::vector<T>& items, int64_t index, T fallback = {}) {
    return hasIndex(items, index) ? items[index] : fallback;
}

template <class Map, class Key>
typename Map::mapped_type valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace cc
