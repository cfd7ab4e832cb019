// A clipping node whose clipping can be switched off without giving up its stencil.
#pragma once

#include "engine/render/ClippingNode.h"

namespace cc {

class ClippingNode : public engine::ClippingNode {
public:
    using engine::ClippingNode::ClippingNode;

    bool isClippingEnabled() const { return clippingEnabled_; }
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }

    bool clipsPoint(engine::Vec2 world) const override {
        return clippingEnabled_ && engine::ClippingNode::clipsPoint(world);
    }

protected:
    void drawTree(engine::Renderer& renderer, const engine::DrawState& state) override {
        // Without its clipping it draws as a plain node.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        clippingEnabled_ ? engine::ClippingNode::drawTree(renderer, state) : Node::drawTree(renderer, state);
    }

private:
    bool clippingEnabled_ = true;
};

}  // namespace cc
