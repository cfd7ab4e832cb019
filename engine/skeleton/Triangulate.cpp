/*
 * Triangulates by cutting off one corner at a time. The outline's indices are put in anticlockwise
 * order, then a corner that points outwards and holds no other point gives a triangle and leaves
 * the ring.
 */
#include "engine/skeleton/Triangulate.h"

#include <array>
#include <numeric>

namespace engine::skeleton {
namespace {

using Triangle = std::array<uint16_t, 3>;

// The sum is twice the signed area, so its sign tells the direction.
bool runsClockwise(std::span<const Vec2> outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += outline[i].cross(outline[(i + 1) % outline.size()]);
    return area < 0;
}

// Whether the corner of an anticlockwise outline points outwards, and no other corner reaches into it.
bool canCutOff(Triangle corner, std::span<const uint16_t> remaining, std::span<const Vec2> outline) {
    const Vec2 a = outline[corner[0]];
    const Vec2 b = outline[corner[1]];
    const Vec2 c = outline[corner[2]];
    const auto isLeftOf = [](Vec2 from, Vec2 to, Vec2 point) { return (to - from).cross(point - from) >= 0; };
    // Points that coincide with a corner are let through, so that repeated points do not block the
    // cut.
    return isLeftOf(a, b, c) && std::ranges::none_of(remaining, [&](uint16_t index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && isLeftOf(a, b, p) && isLeftOf(b, c, p) && isLeftOf(c, a, p);
           });
}

}  // namespace

std::vector<uint16_t> triangulate(std::span<const Vec2> outline) {
    std::vector<uint16_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), uint16_t{0});
    if (runsClockwise(outline)) std::ranges::reverse(remaining);

    std::vector<uint16_t> triangles;
    // The candidate is remaining[0] between its two neighbours: a square gives 3, 0, 1 and then 3,
    // 1, 2. A refusal turns the ring by one, and the loop gives up once all that remain were
    // refused in a row.
    for (size_t refused = 0; remaining.size() >= 3 && refused < remaining.size();) {
        const Triangle corner{remaining.back(), remaining[0], remaining[1]};
        if (canCutOff(corner, remaining, outline)) {
            triangles.insert(triangles.end(), corner.begin(), corner.end());
            remaining.erase(remaining.begin());
            refused = 0;
        } else {
            std::ranges::rotate(remaining, remaining.begin() + 1);
            ++refused;
        }
    }
    return triangles;
}

}  // namespace engine::skeleton
