// The lists inside level files: items each followed by "/", whose numbers are joined by "_", as in "11_40/12_60/".
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "zelCore/Tools.h"

// Up to three numbers an item. One that is absent or malformed reads as 0.
inline std::vector<std::array<int, 3>> readItems(std::string_view text) {
    std::vector<std::array<int, 3>> items;
    if (text == "null") return items;
    for (const std::string& item : cc::Tools::split(text, "/")) {
        if (item.empty()) continue;
        const auto fields = cc::Tools::split(item, "_");
        auto& numbers = items.emplace_back();
        for (size_t i = 0; i < numbers.size() && i < fields.size(); ++i) numbers[i] = cc::Tools::toInt(fields[i]);
    }
    return items;
}
