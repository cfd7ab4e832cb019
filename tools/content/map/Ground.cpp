/*
 * Keeps a grid of cells over a page, each holding the bits of what covers it. Water and rock are
 * laid first, since laying replaces a cell's bits; later covers only add to them. Claims then look
 * for free land and mark what they take, so the order of claims decides who gets the better place.
 */
#include "tools/content/map/Ground.h"

namespace content::map {
namespace {

constexpr int kCell = 8;
// 120 columns and 1200 rows for a page of 960 by 9600.
constexpr int kColumns = static_cast<int>(kPageSize.width) / kCell;
constexpr int kRows = static_cast<int>(kPageSize.height) / kCell;
constexpr Rect kInView{{16, 240}, {688, kPageSize.height - 560}};

// Points outside the page count as its outermost cells, so no area can reach past the grid: 100
// points is cell 12, and -5 is cell 0.
int cellOf(float points, int count) {
    return std::clamp(static_cast<int>(points) / kCell, 0, count - 1);
}

// Stops at the first cell for which `visit` is true, and says so.
bool anyCell(const Rect& area, auto visit) {
    // Both ends are included, so even an area without size visits one cell.
    const int left = cellOf(area.left(), kColumns);
    const int right = cellOf(area.right(), kColumns);
    for (int row = cellOf(area.bottom(), kRows); row <= cellOf(area.top(), kRows); ++row) {
        for (int column = left; column <= right; ++column) {
            if (visit(row * kColumns + column)) return true;
        }
    }
    return false;
}

// The outline is closed from its last point to its first, so the crossings come in pairs, and the
// inside lies between the first and second, the third and fourth, and so on.
std::vector<float> crossings(const Polyline& outline, float y) {
    std::vector<float> xs;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // A corner exactly at this height counts as below it, so it isn't counted twice. Level
        // edges never pass the test, which keeps the division from being by zero.
        if ((a.y > y) != (b.y > y)) xs.push_back(engine::mix(a.x, b.x, (y - a.y) / (b.y - a.y)));
    }
    std::ranges::sort(xs);
    return xs;
}

}  // namespace

Ground::Ground() : cells_(size_t{kColumns} * kRows, kLand) {}

void Ground::lay(const Feature& feature, float bottom) {
    // Samples at the middle of each row of cells: 4, 12, 20 and so on.
    for (int row = kCell / 2; row < kStretchSide; row += kCell) {
        const auto y = static_cast<float>(row);
        const std::vector<float> xs = crossings(feature.outline, y);
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            anyCell({{xs[i], bottom + y}, {xs[i + 1] - xs[i], 0}}, [&](int cell) {
                cells_[cell] = feature.wet ? kWater : kRock;
                return false;
            });
        }
    }
}

void Ground::cover(const Rect& area, Cover cover) {
    anyCell(area, [&](int cell) {
        cells_[cell] |= cover;
        return false;
    });
}

bool Ground::has(const Rect& area, int covers) const {
    return anyCell(area, [&](int cell) { return (cells_[cell] & covers) != 0; });
}

std::optional<Vec2> Ground::claim(Vec2 wish, Size size, float reach) {
    std::optional<Vec2> best;
    const Rect search = Rect::around(wish, {2 * reach, 2 * reach});
    for (int row = 0; search.bottom() + static_cast<float>(row * kCell) <= search.top(); ++row) {
        const float y = search.bottom() + static_cast<float>(row * kCell);
        for (int column = 0; search.left() + static_cast<float>(column * kCell) <= search.right(); ++column) {
            const float x = search.left() + static_cast<float>(column * kCell);
            const Rect area = Rect::around({x, y}, size);
            const float distance = wish.distanceTo({x, y});
            // The reach shrinks to the best distance so far, so each later find must be nearer,
            // and of two equally near the first stays. Shade isn't among the covers that rule a
            // place out.
            if (distance >= reach || !kInView.contains(area.origin) || !kInView.contains({area.right(), area.top()}) ||
                has(area, kAllButLand)) {
                continue;
            }
            best = {x, y};
            reach = distance;
        }
    }
    if (best) cover(Rect::around(*best, size), kInUse);
    return best;
}

}  // namespace content::map
