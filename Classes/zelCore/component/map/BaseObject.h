// An actor of an editor-made scene. Each AI class derives from it, and registers a creator with GameObjectManager.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace cc {

class BaseObject : public engine::Node {
public:
    ~BaseObject() override;

    // Its position in the scene data; negative for an object that is not from there.
    int getActorID() const { return actorId_; }
    // Negative unless it is a clone.
    int getCloneNumber() const { return cloneNumber_; }
    // Clones are numbered from 0, and may be of any actor.
    bool isClone() const { return cloneNumber_ >= 0; }
    // For the AI class to make of what it will.
    const std::array<int, 2>& getCreationValues() const { return creationValues_; }

    virtual void initWithActorID(int actorId) { actorId_ = actorId; }
    // Runs when all of the above are in place.
    virtual void initAfterCreate() {}

private:
    friend class GameObjectManager;

    int actorId_ = -1;
    int cloneNumber_ = -1;
    std::array<int, 2> creationValues_{};
};

}  // namespace cc
