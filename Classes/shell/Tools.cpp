/*
 * Small helpers that keep no state of their own: random draws, a node's world position, and
 * membership in a list.
 */
#include "shell/Tools.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "shell/RandomSource.h"

int Tools::getRandomInt(int n) {
    if (n == 0) return 0;
    const float unit = static_cast<float>(RandomSource::next()) * 0x1p-31f;
    // 64 bits, because an n near INT_MAX becomes 2^31 as a float, which an int cannot hold.
    const auto drawn = static_cast<int64_t>(unit * static_cast<float>(n));
    return static_cast<int>(n > 0 && drawn >= n ? n - 1 : drawn);  // the highest draws round up to 1
}

bool Tools::isHappened(int percent) {
    return percent > 0 && (percent >= 100 || getRandomInt(100) <= percent);
}

engine::Vec2 Tools::getWorldPosition(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

bool Tools::checkIdInBox(std::span<const int> ids, int n, int id) {
    return std::ranges::count(ids.first(std::clamp(n, 0, static_cast<int>(ids.size()))), id) > 0;
}
