// The lists inside level files: items each followed by "/", whose numbers are joined by "_", as in "11_40/12_60/".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "zelCore/Tools.h"

// The items, without their "/".
inline std::vector<std::string> splitItems(std::string_view text) {
    std::vector<std::string> items;
    if (text == "null") return items;
    for (std::string& item : cc::Tools::split(text, "/")) {
        if (!item.empty()) items.push_back(std::move(item));
    }
    return items;
}

// Up to three numbers of one item. One that is absent or malformed reads as 0.
inline std::array<int, 3> readNumbers(std::string_view item) {
    std::array<int, 3> numbers{};
    const auto fields = cc::Tools::split(item, "_");
    for (size_t i = 0; i < numbers.size() && i < fields.size(); ++i) numbers[i] = cc::Tools::toInt(fields[i]);
    return numbers;
}

inline std::vector<std::array<int, 3>> readItems(std::string_view text) {
    std::vector<std::array<int, 3>> items;
    for (const std::string& item : splitItems(text)) items.push_back(readNumbers(item));
    return items;
}
