// Small helpers that the whole game uses.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "zelCore/Tools.h"

namespace engine {
class Node;
}

class Tools {
public:
    // 0 <= result < n; 0, without a draw, when n is 0.
    static int getRandomInt(int n);
    // Never below 1 and always above 99; in between, true percent + 1 times in a hundred.
    static bool isHappened(int percent);

    static engine::Vec2 getWorldPosition(const engine::Node& node);

    // Whether `id` is among the first n of `ids`.
    static bool checkIdInBox(std::span<const int> ids, int n, int id);

    static std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
        return cc::Tools::split(text, delimiters);
    }
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out) {
        cc::Tools::split(text, delimiters, out);
    }
};
