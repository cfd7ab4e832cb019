#include "engine/ui/text/Coverage.h"

namespace engine {
namespace {

constexpr int kFull = 255;

bool isInside(const Coverage& shape, int x, int y) {
    return std::min({shape.get(x, y), shape.get(x - 1, y), shape.get(x + 1, y), shape.get(x, y - 1),
                     shape.get(x, y + 1)}) == kFull;
}

// A round brush: for each pixel within `reach` of its centre, the ink to add to that of the pixel under the centre.
// The shape's edge lies as far beyond a pixel's near side as the pixel is inked, which makes the sum the coverage.
std::vector<int> makeBrush(float radius, int reach) {
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) brush.push_back(std::lround((radius - Vec2{x, y}.length()) * kFull));
    }
    return brush;
}

void stamp(Coverage& target, int left, int top, const std::vector<int>& brush, int side, int ink) {
    for (int y = 0; y < side; ++y) {
        uint8_t* row = &target.at(left, top + y);
        const int* bristles = &brush[y * side];
        for (int x = 0; x < side; ++x) row[x] = std::max<int>(row[x], std::min(bristles[x] + ink, kFull));
    }
}

}  // namespace

Coverage Coverage::trimmed() const {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (get(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < left) return {};

    Coverage result(right - left + 1, bottom - top + 1, pen - Vec2{left, top});
    for (int y = 0; y < result.height; ++y) {
        std::copy_n(&ink[(top + y) * width + left], result.width, &result.at(0, y));
    }
    return result;
}

Coverage Coverage::outline(float radius) const {
    if (ink.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<int> brush = makeBrush(radius, reach);
    Coverage result(width + 2 * reach, height + 2 * reach, pen + Vec2{reach, reach});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (get(x, y) > 0 && !isInside(*this, x, y)) stamp(result, x, y, brush, 2 * reach + 1, get(x, y));
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isInside(*this, x, y)) result.at(x + reach, y + reach) = 0;
        }
    }
    return result;
}

}  // namespace engine
