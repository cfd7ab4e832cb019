// A rigid shape that a node carries (Node::setPhysicsBody). It is in the world while its node is in a running
// PhysicsScene, and keeps its settings and its velocity outside.
//
// The body lies at the centre of the node's content, and turns and scales with the node. The world moves the node of
// a dynamic body; code that moves the node, or one of its ancestors, moves the body.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class PhysicsWorld;
class SimulatedBody;

// A contact uses the product of its two bodies' restitutions, and of their frictions.
struct PhysicsMaterial {
    float density = 0.1f;  // Mass per square point.
    float restitution = 0.5f;
    float friction = 0.5f;
};

// A pair passes a test only when each body's category is in the other's mask.
struct PhysicsMasks {
    static constexpr uint32_t kAll = ~0u;

    uint32_t category = kAll;
    uint32_t collision = kAll;  // What it bounces off.
    uint32_t contactTest = 0;   // What the world's contact handler is asked about.
};

class PhysicsBody : public Ref {
public:
    // Lengths are in the node's own space, from the centre of its content. A new body is dynamic and enabled.
    static PhysicsBody* circle(float radius, const PhysicsMaterial& material = {}, Vec2 offset = {});
    static PhysicsBody* box(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {});
    // The convex hull of the points.
    static PhysicsBody* polygon(std::span<const Vec2> points, const PhysicsMaterial& material = {}, Vec2 offset = {});

    Node* getNode() const { return node_; }
    // Null while the node is in no running PhysicsScene.
    PhysicsWorld* getWorld() const { return world_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const PhysicsMasks& getMasks() const { return masks_; }
    void setMasks(const PhysicsMasks& masks) { masks_ = masks; }

    // A disabled body neither moves nor touches anything, from this very moment.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { restartOnChange(enabled_, enabled); }
    // Only its node moves a body that is not dynamic.
    bool isDynamic() const { return dynamic_; }
    void setDynamic(bool dynamic) { restartOnChange(dynamic_, dynamic); }

    // Until they are set, these follow from the density and the unscaled shape.
    float getMass() const;
    void setMass(float mass) { mass_ = mass; }
    float getMoment() const;
    void setMoment(float moment) { moment_ = moment; }

    void setGravityEnabled(bool enabled) { feelsGravity_ = enabled; }
    void setRotationEnabled(bool enabled) { rotates_ = enabled; }
    // The share of the spin that is lost in a second.
    void setAngularDamping(float damping) { angularDamping_ = damping; }

    // World points a second.
    Vec2 getVelocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    // In world directions, through the centre.
    void applyImpulse(Vec2 impulse) { velocity_ += impulse / getMass(); }
    // Degrees a second, clockwise.
    float getAngularVelocity() const { return spin_; }
    void setAngularVelocity(float spin) { spin_ = spin; }

private:
    friend class Node;
    friend class PhysicsWorld;
    friend class SimulatedBody;

    bool isCircle() const { return points_.size() == 1; }
    void restartOnChange(bool& field, bool value);
    void joinWorld();
    void leaveWorld();

    std::vector<Vec2> points_;  // A polygon's hull, anticlockwise, or a circle's centre.
    float radius_ = 0;
    PhysicsMaterial material_;
    PhysicsMasks masks_;
    std::optional<float> mass_;
    std::optional<float> moment_;
    float angularDamping_ = 0;
    Vec2 velocity_;
    float spin_ = 0;
    int tag_ = 0;
    bool enabled_ = true;
    bool dynamic_ = true;
    bool feelsGravity_ = true;
    bool rotates_ = true;

    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    const SimulatedBody* simulated_ = nullptr;  // Cleared to make the world start afresh with this body.
};

}  // namespace engine
