#include "engine/particles/ParticleBatchNode.h"

#include "engine/base/Log.h"

namespace engine {

ParticleBatchNode::ParticleBatchNode(Texture* texture) : texture_(texture) {}

void ParticleBatchNode::addChild(Node* child, int zOrder) {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system || !texture_ || system->getPicture().texture != texture_) {
        return log::error("a particle batch takes only particle systems on its own texture");
    }
    Node::addChild(system, zOrder);
    system->setBatchNode(this);
    updateAtlasIndices();
}

void ParticleBatchNode::updateAtlasIndices() {
    int next = 0;
    for (const auto& child : getChildren()) {
        auto& system = static_cast<ParticleSystem&>(*child);
        if (system.getBatchNode() != this) continue;
        system.setAtlasIndex(next);
        next += system.getDescription().maxParticles;
    }
    if (atlas_.size() < static_cast<size_t>(next)) atlas_.resize(next);
}

void ParticleBatchNode::drawTree(Renderer& renderer, const DrawState& state) {
    updateAtlasIndices();
    const Blend blend = renderer.useBlendFunc(blendFunc_);
    for (const auto& child : getChildren()) {
        auto& system = static_cast<ParticleSystem&>(*child);
        if (system.getBatchNode() != this || !system.isVisible() || system.getOpacity() == 0) continue;
        const std::span<Quad> slots = std::span(atlas_).subspan(system.getAtlasIndex());
        const size_t count = system.writeQuads(0, slots, system.drawStateIn(state), blend);
        renderer.drawQuads(texture_, slots.first(count));
    }
    renderer.useBlendFunc(kBlendPremultiplied);
}

}  // namespace engine
