// Indexing and sums that stay safe on numbers from a save file or a table.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>

#include "zelCore/component/editorData/LookUp.h"

constexpr int elementOr(std::span<const int> list, int index, int fallback) {
    return cc::hasIndex(list, index) ? list[index] : fallback;
}

// 0 when no element is positive.
constexpr int lastPositiveIndex(std::span<const int> list) {
    for (int index = static_cast<int>(list.size()) - 1; index > 0; --index) {
        if (list[index] > 0) return index;
    }
    return 0;
}

constexpr int saturatedSum(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}

// A bar's fill in whole per cent, as the screens count it: the fraction is dropped.
constexpr int wholePercent(int part, int whole) {
    return whole > 0 ? part * 100 / whole : 0;
}

constexpr void bringIntoRange(int& value, int lowest, int highest) {
    value = std::clamp(value, lowest, highest);
}
