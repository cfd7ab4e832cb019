/*
 * Converts single JSON values into checked numbers, colours and indices, throwing Damaged from
 * number(), color() and below(), on which the other readers build.
 */
#include "engine/skeleton/Reading.h"

#include <charconv>

namespace engine::skeleton::reading {

float number(const Json& value, float fallback) {
    constexpr double kLargest = 1e9;
    if (!value.exists()) return fallback;
    const auto read = value.toDouble();
    if (!read || std::abs(*read) > kLargest) throw Damaged("a number is expected");
    return static_cast<float>(*read);
}

// Throws nothing for a value that gives no string, unlike number(): the fallback stands in.
std::string text(const Json& value, std::string_view fallback) {
    return value.toString().value_or(std::string(fallback));
}

Vec2 pair(const Json& object, std::string_view x, std::string_view y, float fallback) {
    return {number(object[x], fallback), number(object[y], fallback)};
}

ColorF color(const Json& value) {
    const std::string digits = text(value, "ffffffff");
    const char* const end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // Eight digits fit 32 bits exactly, and parsing must reach the end. "ff800040" gives red 255,
    // green 128, blue 0 and alpha 64.
    require(digits.size() == 8 && std::from_chars(digits.data(), end, rgba, 16).ptr == end, "a colour is expected");
    const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return ColorF::from({byte(24), byte(16), byte(8)}, byte(0));
}

EventValues eventValues(const Json& object, const EventValues& fallback) {
    return {object["int"].toInt().value_or(fallback.intValue), number(object["float"], fallback.floatValue),
            text(object["string"], fallback.stringValue), number(object["volume"], fallback.volume)};
}

std::vector<float> numbers(const Json& array) {
    std::vector<float> all;
    for (const Json& element : array.elements()) all.push_back(number(element));
    return all;
}

size_t below(float value, size_t limit) {
    // The range check comes before the cast, which would be undefined for a negative or huge
    // float. With a limit of 4, 3 passes, while 4, -1 and 2.5 throw.
    require(value >= 0 && value < static_cast<double>(limit) && value == std::floor(value), "an index is out of range");
    return static_cast<size_t>(value);
}

}  // namespace engine::skeleton::reading
