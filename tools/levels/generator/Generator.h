// Designs a board: cuts a shape, hangs it, paints it in patches, and sets the targets and special bubbles into it.
#pragma once

#include <set>

#include "tools/levels/generator/Layout.h"
#include "tools/levels/generator/Shapes.h"

namespace levels {

struct Brief {
    LevelMode mode;
    const Shape* shape;
    const Layout* picture;  // Hung below the shape, in its own colours. May be null.
    int rows;               // Of the shape.
    int colors;
    int specialKinds;
    std::set<BubbleType> known;  // The kinds that the player has met.
    uint64_t seed;
};

// The result obeys the rules, and is the same on every platform.
Layout generate(const Brief& brief);

}  // namespace levels
