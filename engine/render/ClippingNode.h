// Shows its children only where a stencil node would draw or, inverted, only where it would not.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    // Without a stencil nothing is clipped.
    explicit ClippingNode(Node* stencil = nullptr);

    // The stencil is placed as a child would be, and may serve several clipping nodes. One that has no parent is kept
    // below a hidden child, so that its actions run.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }

    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    // Only those pixels of the stencil count whose alpha, from 0 to 1, is above this. 0 at first.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    // Goes by the boxes of the stencil's parts, not by their pixels.
    bool clipsPoint(Vec2 world) const override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Node> stencil_;
    RefPtr<Node> stencilHolder_;
    float alphaThreshold_ = 0;
    bool inverted_ = false;
};

}  // namespace engine
