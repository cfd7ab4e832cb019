// Lays drawings out on the pages of a sheet.
#pragma once

#include "tools/content/pictures/Drawing.h"

namespace content::pictures {

struct Placement {
    const Drawing* drawing;
    int x, y;  // Of its top left pixel.
};

// One texture. All its drawings have the same density.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

// The pages with the most drawings come first; large drawings get a page each, at the end.
std::vector<Page> pack(const std::vector<Drawing>& drawings);

}  // namespace content::pictures
