// The families of shape from which generated boards are cut.
#pragma once

#include <span>
#include <string_view>

namespace levels {

// A cell of a shape, and the two dice rolls that tell one member of the family from another.
struct Spot {
    int x;  // Half bubbles from the middle, 0 to 10: shapes are symmetric. It is odd in odd rows.
    int y;
    int rows;
    int size;   // 0 to 2.
    int shift;  // 0 to 5.
};

inline constexpr int kGap = -1;

struct Shape {
    std::string_view name;
    // kGap, or the number of the stripe that the cell lies in. Colours follow the stripes.
    int (*stripeAt)(Spot);
};

std::span<const Shape> shapes();

}  // namespace levels
