// Look-ups for editor data, whose indices and keys come from files and cannot be trusted.
#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace cc {

// Any sized list (vector, array, span) and any integer index, signed or not.
constexpr bool hasIndex(const auto& items, std::integral auto index) {
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(items));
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
