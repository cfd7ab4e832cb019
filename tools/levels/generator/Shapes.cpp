/*
 * Turns the position of a cell into a stripe number or kGap, through a table with one small
 * function for each named shape. The functions keep no state, so the same Spot gives the same
 * answer. Helpers supply distances to the middle, to a column of centres or up from the lowest
 * row. As x is odd in odd rows and even in even ones, x + y is even, and the diagonal shapes halve
 * it exactly.
 */
#include "tools/levels/generator/Shapes.h"

#include <algorithm>

#include "tools/levels/generator/Layout.h"

namespace levels {
namespace {

using std::abs;
using std::min;

constexpr int stripeIf(bool isFilled, int stripe) {
    return isFilled ? stripe : kGap;
}

// Runs 0, 1 ... peak ... 1, 0 and so on.
int zigzag(int value, int peak) {
    // With peak 3, the values 0 to 6 give 0, 1, 2, 3, 2, 1, 0. The peak must be above 0 and the
    // value no lower than -peak, or the remainder turns negative.
    return abs((value + peak) % (2 * peak) - peak);
}

// The steps to the nearest of a column of centres, which lie `pitch` rows apart from row `first` on. The pitch is even,
// and `x` and `first` are both even or both odd, so that every centre is a cell.
int toColumn(Spot s, int x, int first, int pitch) {
    // Above `first` there are no more centres, so the distance is a plain difference there. With
    // `first` 4 and pitch 6, row 3 is 1 row away, row 7 is 3, and row 9 is 1, from the centre in
    // row 10.
    return steps(s.x - x, s.y < first ? first - s.y : zigzag(s.y - first, pitch / 2));
}

// The steps from a cell in the middle of the board.
int toMiddle(Spot s) {
    // Dividing before doubling gives an even row, the only kind with a cell at x = 0: 11 rows give
    // row 4, and 14 give row 6.
    return steps(s.x, s.y - s.rows / 4 * 2);
}

// Rows up from the lowest.
int height(Spot s) {
    return s.rows - 1 - s.y;
}

// clang-format off
constexpr Shape kShapes[] = {
    {"arrowhead", [](Spot s) { return stripeIf(s.x <= height(s) + 1 + s.size, (s.x + s.y) / 4); }},
    {"arch", [](Spot s) { return stripeIf(s.x + height(s) > 6 + s.size, (s.x + height(s)) / 4); }},
    {"pillars", [](Spot s) { return stripeIf(s.y < 2 + s.size || s.x < 3 || s.x > 6, s.y / 2 + s.x / 5); }},
    {"target", [](Spot s) { return stripeIf(s.y < 2 || toMiddle(s) <= 4 + s.size / 2, toMiddle(s)); }},
    {"chevrons", [](Spot s) {
         const int slant = (s.x + s.y) / 2 + s.shift;
         // Every third diagonal is a gap, except where x is below 2, which leaves a spine down the
         // middle.
         return stripeIf(s.y < 2 || (s.x <= 2 * height(s) + 2 && (slant % 3 != 0 || s.x < 2)), slant / 3);
     }},
    {"honeycomb", [](Spot s) {
         const int ring = min({toColumn(s, 0, 2, 4), toColumn(s, 4, 4, 4), toColumn(s, 8, 2, 4)});
         // Below the top two rows the centres, ring 0, stay empty. The lowest two rows keep only
         // ring 1, the cells right around a centre.
         return stripeIf(s.y < 2 || ring == 1 || (ring > 1 && height(s) > 1), s.y / 2 + (s.x + 2) / 4);
     }},
    {"hourglass", [](Spot s) { return stripeIf(s.x <= 3 + s.size + 2 * abs(s.y - s.rows / 2), s.y / 2); }},
    {"lanterns", [](Spot s) {
         const int ring = toColumn(s, 6, 4, 6);
         return stripeIf(s.y < 2 || ring <= 2 || (s.x < 2 && s.y < 3 + s.size), ring);
     }},
    {"icicles", [](Spot s) { return stripeIf(height(s) >= 2 * zigzag(s.x, 3 + s.size), s.x / 3 + s.y / 4); }},
    {"diamonds", [](Spot s) {
         const int reach = s.x + zigzag(s.y + s.shift, 4);
         return stripeIf(s.y < 2 || reach <= 7 + s.size, reach / 2);
     }},
    {"ladder", [](Spot s) { return stripeIf(s.x <= 8 && (s.x >= 5 || s.y % (3 + s.size / 2) < 2), s.y / 3 + s.x / 5); }},
    {"waves", [](Spot s) {
         const int lift = zigzag(s.x + s.shift, 4) / 2;
         // Without the 2, row 0 with a lift of 2 would give -2 / 2 = -1, which is kGap.
         return stripeIf(height(s) >= 2 - lift, (s.y - lift + 2) / 2);
     }},
    {"wreath", [](Spot s) { return stripeIf(s.y < 2 || (toMiddle(s) > 1 + s.size / 2 && toMiddle(s) <= 5), toMiddle(s)); }},
    {"lattice", [](Spot s) {
         // The 12 keeps `up` above zero: in row 0 at x = 10 it is 1. A negative remainder could
         // never equal shift % 3.
         const int down = (s.x + s.y) / 2, up = (s.y - s.x + 12) / 2;
         return stripeIf(s.y < 2 || down % 3 == s.shift % 3 || up % 3 == s.shift % 3, down / 3 + up / 3);
     }},
    {"fir", [](Spot s) { return stripeIf(s.y < 2 || s.x <= 3 + s.size + 2 * ((s.y - 2) % 4), (s.y + 2) / 2); }},
    {"keyhole", [](Spot s) { return stripeIf(toMiddle(s) > 2 && (s.y < s.rows / 2 || s.x > 2 + s.size), toMiddle(s)); }},
    {"chandelier", [](Spot s) {
         const bool isArm = s.y % 5 >= 3 && s.x <= 10 - s.y / 4, isDrop = s.y > 4 && s.y % 5 < 2 && abs(s.x - 7) <= 1;
         return stripeIf(s.y < 2 || s.x <= 2 + s.size / 2 || isArm || isDrop, s.y / 3 + s.x / 4);
     }},
    {"fangs", [](Spot s) { return stripeIf(height(s) >= abs(s.x - 5 - s.size / 2) * 3 / 2, abs(s.x - 5) / 2 + s.y / 3); }},
    {"quilt", [](Spot s) {
         const int patch = (s.x + 2) / 4 + s.y / 2;
         return stripeIf(s.y < 2 || (patch + s.shift) % 4 != 0, patch);
     }},
    {"braid", [](Spot s) { return stripeIf(s.y < 2 || abs(s.x - 2 - zigzag(s.y + s.shift, 5)) <= 2 + s.size / 2, s.y / 2); }},
    {"pockets", [](Spot s) { return stripeIf(s.y < 3 || (s.y + 1) % 5 > 2 || s.x <= 4 + s.size, s.y / 2 + s.x / 6); }},
    {"sunburst", [](Spot s) { return stripeIf(s.x * s.x + 3 * s.y * s.y <= 3 * s.rows * s.rows - 40, 6 * s.x / (s.x + s.y + 1)); }},
    {"bell", [](Spot s) { return stripeIf(s.y < 1 || (s.x <= 3 + s.size + s.y * 2 / 3 && (height(s) > 1 || s.x < 3)), s.y / 2); }},
    {"windows", [](Spot s) { return stripeIf(toColumn(s, 5, 3, 4 + s.size / 2 * 2) > 1, s.y / 3 + s.x / 4); }},
    {"grapes", [](Spot s) {
         // The 2 fails the test for ring <= 1 below, so no side bunch reaches into the lowest four
         // rows.
         const int ring = min(toColumn(s, 0, 4, 4), height(s) > 3 ? toColumn(s, 6, 2, 4) : 2);
         // Side bunches get even stripes and middle ones odd. The extra 2 allows for the middle
         // centres lying two rows off the side ones, so that a bunch keeps one stripe: rows 3 to 5
         // in the middle give 3, rows 5 to 7 at the side give 2.
         return stripeIf(s.y < 2 || ring <= 1 || s.x + s.y < 8 + s.shift, (s.y + (s.x < 3 ? 2 : 0)) / 4 * 2 + (s.x < 3));
     }},
    {"anchor", [](Spot s) {
         const int rise = height(s) - s.x / 3;
         return stripeIf(s.y < 3 + s.size || s.x <= 2 || (rise >= 0 && rise < 3), s.y / 2 + s.x / 3);
     }},
    {"saltire", [](Spot s) {
         // The centre row is even, so `off` is even too, and the limit below grows in twos.
         const int off = abs(s.x - abs(s.y - s.rows / 4 * 2));
         return stripeIf(s.y < 2 || off <= 2 + s.size / 2 * 2, off / 2 + s.y / 4);
     }},
    {"curtains", [](Spot s) { return stripeIf(s.y < 3 || s.x >= min(s.y - 2 - s.size, 6), s.x / 2); }},
    {"totem", [](Spot s) { return stripeIf(s.y < 2 || toColumn(s, 0, 4, 6) <= 3 + s.size / 2, toColumn(s, 0, 4, 6)); }},
    {"steps", [](Spot s) { return stripeIf(s.x <= 2 + s.size + height(s) / 2 * 2, s.y / 2 + (s.x + s.y) / 6); }},
};
// clang-format on

}  // namespace

std::span<const Shape> shapes() {
    return kShapes;
}

}  // namespace levels
