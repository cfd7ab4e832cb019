/*
 * Makes a label and, if the settings give a size above 0, reads its fill and outline from them
 * too.
 */
#include "zelCore/ui/UILabelT.h"

namespace cc {
namespace {

enum Setting { FontSize = 2, Fill, OutlineWidth, Outline };

engine::Color colorOf(int rgb) {
    // Each cast keeps the lowest byte, so 0xFF8000 gives 255, 128 and 0.
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

}  // namespace

engine::TextLabel* UILabelT::CreateLabelTTFWithUISourceControlData(const UISourceControlData& style) {
    auto* label = engine::create<engine::TextLabel>();
    if (style.floatAt(FontSize) > 0) {
        label->setStyle({.size = style.floatAt(FontSize),
                         .fill = colorOf(style.intAt(Fill)),
                         .outline = colorOf(style.intAt(Outline)),
                         .outlineWidth = style.floatAt(OutlineWidth)});
    }
    return label;
}

}  // namespace cc
