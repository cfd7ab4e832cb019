/*
 * Keeps one atlas of quads for the particle systems under a node and draws them with one texture
 * and blend function. addChild() lets in only matching systems and ties them to the batch. Drawing
 * first deals out the atlas slots afresh, then lets each visible system write its live particles
 * into its own run and draws that part.
 */
#include "engine/particles/ParticleBatchNode.h"

#include "engine/base/Log.h"

namespace engine {

// The stored pointer is only compared, not followed, so a system that was moved to another parent
// stops counting as batched.
ParticleBatchNode* BatchableParticles::getBatchNode() const {
    return batchNode_ && batchedNode().getParent() == batchNode_ ? batchNode_ : nullptr;
}

ParticleBatchNode::ParticleBatchNode(Texture* texture) : texture_(texture) {}

void ParticleBatchNode::addChild(Node* child, int zOrder) {
    auto* system = dynamic_cast<BatchableParticles*>(child);
    if (!system || !texture_ || system->getBatchTexture() != texture_) {
        return log::error("a particle batch takes only particle systems on its own texture");
    }
    Node::addChild(child, zOrder);
    // Both the parent and this pointer must be set before updateAtlasIndices(), or getBatchNode()
    // would leave the new system out.
    system->setBatchNode(this);
    updateAtlasIndices();
}

template <class Each>
void ParticleBatchNode::forEachSystem(Each each) const {
    for (const auto& child : getChildren()) {
        auto* system = dynamic_cast<BatchableParticles*>(child.get());
        if (system && system->getBatchNode() == this) each(*child, *system);
    }
}

void ParticleBatchNode::updateAtlasIndices() {
    int next = 0;
    forEachSystem([&](const Node&, BatchableParticles& system) {
        system.setAtlasIndex(next);
        // Systems with 10 and 20 slots start at 0 and 10, and the atlas needs 30. It grows here
        // but does not shrink.
        next += system.getAtlasSlotCount();
    });
    if (atlas_.size() < static_cast<size_t>(next)) atlas_.resize(next);
}

void ParticleBatchNode::disableParticle(int index) {
    if (index >= 0 && static_cast<size_t>(index) < atlas_.size()) atlas_[index] = {};
}

void ParticleBatchNode::drawTree(Renderer& renderer, const DrawState& state) {
    updateAtlasIndices();
    const Blend blend = renderer.useBlendFunc(blendFunc_);
    forEachSystem([&](const Node& node, const BatchableParticles& system) {
        // A hidden system keeps its slots, so the indices of the others do not shift.
        if (!node.isVisible() || node.getOpacity() == 0) return;
        const std::span<Quad> slots = std::span(atlas_).subspan(system.getAtlasIndex(), system.getAtlasSlotCount());
        const size_t count = system.writeQuads(0, slots, node.drawStateIn(state), blend);
        renderer.drawQuads(texture_, slots.first(count));
    });
    renderer.useBlendFunc(kBlendPremultiplied);
}

}  // namespace engine
