// Shows an artist many drawings at once.
#pragma once

#include "tools/content/pictures/Image.h"

namespace content::pictures {

// The drawings in rows, each on a tile that shows its bounds and slices, over its name. `zoom` is in pixels per point.
Image contactSheet(const std::vector<Drawing>& drawings, float zoom);

}  // namespace content::pictures
