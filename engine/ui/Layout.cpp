#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace engine {

bool Layout::clipsPoint(Vec2 world) const {
    return clipping_ && !Rect{{}, getContentSize()}.contains(convertToNodeSpace(world));
}

void Layout::draw(Renderer& renderer, const DrawState& state) {
    if (background_.a > 0) renderer.drawColor({{}, getContentSize()}, {state.transform, state.tint * background_});
}

void Layout::drawTree(Renderer& renderer, const DrawState& state) {
    if (!clipping_) return Widget::drawTree(renderer, state);
    renderer.pushClipRect(state.transform.apply(Rect{{}, getContentSize()}));
    Widget::drawTree(renderer, state);
    renderer.popClipRect();
}

}  // namespace engine
