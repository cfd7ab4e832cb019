/*
 * Draws a layer's children from the front-most one that covers the whole view, and leaves out what
 * lies behind it. drawTree() finds that child through hidesAllBehind(), which searches nested
 * layers in turn, passing the draw state down. Without such a child, Node::drawTree() draws as
 * usual.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(Director::get().getVisibleSize());
}

bool Layer::childHidesAllBehind(const Node& child, const Renderer& renderer, const DrawState& state) {
    const auto* layer = dynamic_cast<const Layer*>(&child);
    return layer && layer->hidesAllBehind(renderer, layer->drawStateIn(state));
}

void Layer::drawTree(Renderer& renderer, const DrawState& state) {
    const std::vector<RefPtr<Node>>& children = getChildren();
    // The front-most child layer that hides everything behind it, which is then where drawing starts.
    const auto hider = std::find_if(children.rbegin(), children.rend(), [&](const RefPtr<Node>& child) {
        return childHidesAllBehind(*child, renderer, state);
    });
    if (hider == children.rend()) return Node::drawTree(renderer, state);

    // The layer's own picture lies behind its children of z-order 0 and up.
    bool ownPictureToCome = (*hider)->getZOrder() < 0;
    // base() points one past the hider, so the place before it is the hider itself: of A, B, C
    // with B hiding, drawing starts at B.
    for (auto child = std::prev(hider.base()); child != children.end(); ++child) {
        if (ownPictureToCome && (*child)->getZOrder() >= 0) {
            draw(renderer, state);
            ownPictureToCome = false;
        }
        (*child)->visit(renderer, state);
    }
    // Reached when no child of z-order 0 or up came to bring it on.
    if (ownPictureToCome) draw(renderer, state);
}

bool Layer::hidesAllBehind(const Renderer& renderer, const DrawState& state) const {
    if (!isVisible() || state.tint.a < 1) return false;
    const Transform& toWorld = state.transform;
    // A turned layer's bounding box would take in corners that the layer does not cover.
    const bool upright = toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0;
    if (opaque_ && upright && renderer.isAllSeenWithin(toWorld.apply(Rect{{}, getContentSize()}))) return true;
    return std::ranges::any_of(getChildren(),
                               [&](const RefPtr<Node>& child) { return childHidesAllBehind(*child, renderer, state); });
}

Scene* sceneWith(Node* layer) {
    auto* scene = create<Scene>();
    scene->addChild(layer);
    return scene;
}

}  // namespace engine
