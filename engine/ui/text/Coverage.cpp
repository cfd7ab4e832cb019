/*
 * Crops a glyph's pixels to their ink, and draws outlines by stamping a round brush on each edge
 * pixel. The outline grows by the brush's reach on every side, which keeps the unchecked writes of
 * a stamp within bounds, and the pen moves by as much. Once all stamps are down, the shape's
 * inside is wiped.
 */
#include "engine/ui/text/Coverage.h"

namespace engine {
namespace {

constexpr int kFull = 255;

// The AND is 255 only when all five pixels are. Outside counts as 0, so a pixel on the border is
// never inside.
bool isInside(const Coverage& shape, int x, int y) {
    return (shape.get(x, y) & shape.get(x - 1, y) & shape.get(x + 1, y) & shape.get(x, y - 1) & shape.get(x, y + 1)) ==
           kFull;
}

// A round brush that is stamped along the shape's edge. The edge lies as far beyond a pixel's near side as the pixel
// is inked, so the coverage that a stamp gives is the brush's own plus that ink.
class Brush {
public:
    explicit Brush(float radius) : reach(static_cast<int>(std::ceil(radius))) {
        for (int y = -reach; y <= reach; ++y) {
            int solid = 0;
            for (int x = -reach; x <= reach; ++x) {
                // Negative ink is kept down to -254, since a stamp adds up to 255. With radius 2,
                // the cell at (2, 1) gets -60, so a stamp of ink 200 leaves 140 there.
                const auto ink = static_cast<int>(std::lround((radius - Vec2{x, y}.length()) * kFull));
                if (ink >= kFull) {
                    ++solid;
                } else if (ink > -kFull) {
                    rim_.push_back({x, y, ink});
                }
            }
            solidWidths_.push_back(solid);
        }
    }

    void stamp(Coverage& target, int x, int y, int ink) const {
        int row = y - reach;
        for (const int width : solidWidths_) std::fill_n(&target.at(x - width / 2, row++), width, kFull);
        for (const Bristle& bristle : rim_) {
            uint8_t& pixel = target.at(x + bristle.x, y + bristle.y);
            // The pixel's present value is the lower bound, so overlapping stamps keep the
            // strongest ink and never lighten it.
            pixel = std::clamp<int>(bristle.ink + ink, pixel, kFull);
        }
    }

    const int reach;  // Pixels from the centre.

private:
    struct Bristle {
        int x, y, ink;
    };

    std::vector<int> solidWidths_;  // Row by row.
    std::vector<Bristle> rim_;
};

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
    // Without ink, right is still -1, and the result is empty, its pen at the default.
    if (right < left) return {};

    Coverage result(right - left + 1, bottom - top + 1, pen - Vec2{left, top});
    for (int y = 0; y < result.height; ++y) {
        std::copy_n(&ink[(top + y) * width + left], result.width, &result.at(0, y));
    }
    return result;
}

Coverage Coverage::outline(float radius) const {
    if (ink.empty()) return {};
    const Brush brush(radius);
    const int reach = brush.reach;
    Coverage result(width + 2 * reach, height + 2 * reach, pen + Vec2{reach, reach});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (get(x, y) > 0 && !isInside(*this, x, y)) brush.stamp(result, x + reach, y + reach, get(x, y));
        }
    }
    // A separate pass, because stamps from edge pixels spill inwards over pixels already visited.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isInside(*this, x, y)) result.at(x + reach, y + reach) = 0;
        }
    }
    return result;
}

}  // namespace engine
