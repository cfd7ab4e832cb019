// The framework's text helpers.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

class Tools {
public:
    // Cuts at every character that is among `delimiters`. Empty pieces are kept, so there is always at least one.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters);
    // The same, appending to `out`.
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out);

    template <class Number>
    static std::string toString(Number value) {
        return fmt::to_string(value);
    }

    // The decimal number that the text starts with, or 0.
    static int toInt(std::string_view text);
    static uint32_t toUInt(std::string_view text);
    static uint64_t toUInt64(std::string_view text);
    static float toFloat(std::string_view text);
};

}  // namespace cc
