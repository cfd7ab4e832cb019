// Reads JSON strings, such as the names of an object's members, as the values that they stand for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace rapidjson {

struct Helper {
    // False, with `out` as it was, unless the value is a string that is wholly a decimal integer.
    static bool read_name(const engine::Json& value, int& out);
    // The string up to its first zero byte. False, with `out` as it was, for any other value.
    static bool read_name(const engine::Json& value, std::string& out);

    // Registries for conversions of further types. The framework itself adds none.
    static inline std::vector<std::function<void()>> readers;
    static inline std::vector<std::function<void()>> writers;
};

}  // namespace rapidjson
