// What particle groups, layers and systems have in common: the group they belong to, and a place for paths to start.
#pragma once

#include <memory>

#include "engine/render/Shader.h"
#include "engine/scene/Node.h"
#include "zelCore/NullClass.h"

namespace cc {

class ParticleGroup;

class ParticleNode : public engine::Node {
public:
    static constexpr int kPathTag = 345;

    // A group is its own root. Null outside a group, and once the group has gone.
    ParticleGroup* getRoot() const { return rootLife_.expired() ? nullptr : root_; }
    void setRoot(ParticleGroup* group);

    // Sets both the position and the base position.
    void placeAt(engine::Vec2 position);

    // Draws every particle on and below this node through the shader; null is the standard one.
    virtual void setGLProgramState(engine::Shader* state) = 0;

    engine::Vec3 basePosition;  // A path's start offset is measured from here.

protected:
    // Stops the paths that run, and runs the one of that name if there is one.
    void restartPath(std::string_view name);

private:
    ParticleGroup* root_ = nullptr;
    std::weak_ptr<NullClass> rootLife_;
};

}  // namespace cc
