/*
 * Moves a node between groups and paths: it keeps a raw group pointer guarded by a weak hold on
 * the group's life token, and clears running path actions before another starts.
 */
#include "zelCore/particles/ParticleNode.h"

#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleGroup.h"

namespace cc {

void ParticleNode::setRoot(ParticleGroup* group) {
    root_ = group;
    rootLife_ = group ? group->lifeToken : nullptr;
}

void ParticleNode::placeAt(engine::Vec2 position) {
    setPosition(position);
    basePosition = {position.x, position.y, 0};
}

// Loops because more than one action may carry the tag.
void ParticleNode::restartPath(std::string_view name) {
    while (engine::Action* path = getActionByTag(kPathTag)) stopAction(path);
    ExtendParticleDataManager::getInstance().runPathToNode(name, this);
}

}  // namespace cc
