// A panel: a rectangle that holds other nodes, and may colour itself and clip them.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Anchored at its bottom left, and not touchable at first.
class Layout : public Widget {
public:
    Layout() = default;
    explicit Layout(Size size) { Node::setContentSize(size); }

    // The children take neither this colour nor this opacity. There is no background at first.
    void setBackground(Color color, uint8_t opacity = 255) { background_ = ColorF::from(color, opacity); }
    bool hasBackground() const { return background_.a > 0; }

    // Hides whatever lies outside the panel, from the eye and from the finger. A turned panel is drawn clipped to
    // the upright box round it.
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool clipsPoint(Vec2 world) const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    ColorF background_{0, 0, 0, 0};
    bool clipping_ = false;
};

}  // namespace engine
