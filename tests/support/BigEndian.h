// Hand-made binary fixtures: the framework's files hold their numbers big-endian.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace test {

// Two bytes each; only the low 16 bits of a value count.
inline std::string shorts(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
    return bytes;
}

// Four bytes each, rounded to whole numbers.
inline std::string longs(std::initializer_list<double> values) {
    std::string bytes;
    for (const double value : values) {
        const auto whole = static_cast<int>(std::lround(value));
        bytes += shorts({whole >> 16, whole});
    }
    return bytes;
}

// A two-byte length, then the text.
inline std::string counted(std::string_view text) {
    return shorts({static_cast<int>(text.size())}) + std::string(text);
}

}  // namespace test
