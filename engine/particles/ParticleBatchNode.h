// Draws particle systems that share one texture in one batch. Its children are those systems, and nothing else: their
// particles are written into one atlas of quads, a run of slots for each system in drawing order, and drawn with the
// batch's blend function, however the tree around them would otherwise break the batch.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleBatchNode;

// A node whose particles a batch can draw: quads on one texture, with a slot for each of its most particles.
class BatchableParticles {
public:
    virtual ~BatchableParticles() = default;

    virtual Texture* getBatchTexture() const = 0;
    virtual int getAtlasSlotCount() const = 0;
    // The quads of the live particles from `first` on, as far as `out` holds, under that state. Gives their count.
    virtual size_t writeQuads(size_t first, std::span<Quad> out, const DrawState& state, Blend blend) const = 0;

    // The batch that draws it, which is then its parent; null when it draws itself.
    ParticleBatchNode* getBatchNode() const;
    void setBatchNode(ParticleBatchNode* batch) { batchNode_ = batch; }
    // In a batch: the first of its slots in the batch's atlas. The live particles fill them from there, oldest first,
    // as they are born and die.
    int getAtlasIndex() const { return atlasIndex_; }
    void setAtlasIndex(int index) { atlasIndex_ = index; }

protected:
    // The node that it is.
    virtual const Node& batchedNode() const = 0;

private:
    ParticleBatchNode* batchNode_ = nullptr;  // Good only while it is the parent.
    int atlasIndex_ = 0;
};

class ParticleBatchNode : public Node {
public:
    explicit ParticleBatchNode(Texture* texture);

    Texture* getTexture() const { return texture_; }
    BlendFunc getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(BlendFunc blend) { blendFunc_ = blend; }

    // Takes particle systems whose quads are on the batch's texture; others are refused, and logged.
    void addChild(Node* child, int zOrder) override;
    using Node::addChild;

    // One quad for every particle slot of every system, as last drawn. A system's slots start at its atlas index.
    std::span<const Quad> getAtlas() const { return atlas_; }
    // Gives each system its atlas index, by drawing order, and the atlas room for them all. Drawing does this too.
    void updateAtlasIndices();
    // Clears the quad at that slot of the atlas, so that it shows nothing, until a system writes it again.
    void disableParticle(int index);

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    template <class Each>
    void forEachSystem(Each each) const;

    RefPtr<Texture> texture_;
    BlendFunc blendFunc_;
    std::vector<Quad> atlas_;
};

}  // namespace engine
