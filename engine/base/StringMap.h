// A hash map from names that is searched with a string_view, without allocating.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace engine
