// Draws particle systems that share one texture in one batch. Its children are those systems, and nothing else: their
// particles are written into one atlas of quads, a run of slots for each system in drawing order, and drawn with the
// batch's blend function, however the tree around them would otherwise break the batch.
#pragma once

#include <span>
#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace engine {

class ParticleBatchNode : public Node {
public:
    explicit ParticleBatchNode(Texture* texture);

    Texture* getTexture() const { return texture_; }
    BlendFunc getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(BlendFunc blend) { blendFunc_ = blend; }

    // Takes particle systems whose picture is on the batch's texture; others are refused, and logged.
    void addChild(Node* child, int zOrder) override;
    using Node::addChild;

    // One quad for every particle slot of every system, as last drawn. A system's slots start at its atlas index.
    std::span<const Quad> getAtlas() const { return atlas_; }
    // Gives each system its atlas index, by drawing order, and the atlas room for them all. Drawing does this too.
    void updateAtlasIndices();

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Texture> texture_;
    BlendFunc blendFunc_;
    std::vector<Quad> atlas_;
};

}  // namespace engine
