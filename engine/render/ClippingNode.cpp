/*
 * Draws its children between pushStencil() and popStencil(), and judges single points against the
 * boxes of that same stencil. A stencil without a parent is adopted through a hidden holder; one
 * that has a parent stays where it is.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// `point` is in the space of the node's parent. A node that only groups others covers nothing itself.
bool covers(const Node& node, Vec2 point) {
    const Transform& toParent = node.getTransformToParent();
    if (!node.isVisible() || !toParent.isInvertible()) return false;
    const Vec2 local = toParent.inverse().apply(point);
    const bool draws = node.getChildren().empty() || dynamic_cast<const Sprite*>(&node);
    if (draws && Rect{{}, node.getContentSize()}.contains(local)) return true;
    return std::ranges::any_of(node.getChildren(), [local](const Node* child) { return covers(*child, local); });
}

}  // namespace

ClippingNode::ClippingNode(Node* stencil) {
    setStencil(stencil);
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    stencil_ = stencil;
    // The old holder goes before the early return, so that neither a null stencil nor one with a
    // parent leaves it among the children.
    if (stencilHolder_) std::exchange(stencilHolder_, nullptr)->removeFromParent();
    if (!stencil || stencil->getParent()) return;

    stencilHolder_ = create<Node>();
    stencilHolder_->setVisible(false);
    stencilHolder_->addChild(stencil);
    addChild(stencilHolder_);
}

// A covered point gives true == inverted_, so it is clipped when inverted and kept otherwise.
bool ClippingNode::clipsPoint(Vec2 world) const {
    return stencil_ && covers(*stencil_, convertToNodeSpace(world)) == inverted_;
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    if (stencil_) renderer.pushStencil(*stencil_, state.transform, alphaThreshold_, inverted_);
    Node::drawTree(renderer, state);
    if (stencil_) renderer.popStencil();
}

}  // namespace engine
