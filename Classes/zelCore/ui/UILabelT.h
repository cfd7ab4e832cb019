// Labels in a style that the UI data describes.
#pragma once

#include "engine/ui/TextLabel.h"
#include "zelCore/ui/UISourceControlData.h"

namespace cc {

struct UILabelT {
    // Settings: 2 the size, 3 the colour as 0xRRGGBB, 4 the outline's width, 5 its colour. Without a size, the label
    // has the engine's plain style.
    static engine::TextLabel* CreateLabelTTFWithUISourceControlData(const UISourceControlData& style);
};

}  // namespace cc
