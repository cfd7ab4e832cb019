// The world that moves a scene's bodies, and the scene that has one. The same calls give the same motion every time,
// and no body is ever put to sleep.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

namespace engine {

// Two bodies that have begun to touch, in either order. Both have a node.
struct PhysicsContact {
    PhysicsBody& first;
    PhysicsBody& second;
};

class PhysicsWorld {
public:
    // Asked once per touch, for pairs that pass the contact test. False lets the two pass through each other until
    // they part. It may add, disable and remove bodies and nodes, and replace itself.
    using ContactHandler = std::function<bool(const PhysicsContact&)>;

    // The world of the scene that the node is in, or null.
    static PhysicsWorld* of(Node& node);

    PhysicsWorld();
    ~PhysicsWorld();

    // Points a second, each second.
    Vec2 getGravity() const { return gravity_; }
    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    // A body does not pass through a wall as long as it moves less than its own radius in one substep.
    void setSubsteps(int substeps) { substeps_ = std::max(substeps, 1); }
    void setContactHandler(ContactHandler handler);

    // Enabled or not, in the order in which they came. A copy, so that a loop over it may remove them.
    std::vector<RefPtr<PhysicsBody>> getBodies() const { return bodies_; }

    void step(float dt);

private:
    friend class PhysicsBody;

    class Simulation;

    Vec2 gravity_;
    int substeps_ = 1;
    std::vector<RefPtr<PhysicsBody>> bodies_;
    std::unique_ptr<Simulation> simulation_;
};

class PhysicsScene : public Scene {
public:
    PhysicsWorld& getPhysicsWorld() { return world_; }

    void afterUpdate(float dt) override { world_.step(dt); }

private:
    PhysicsWorld world_;
};

}  // namespace engine
