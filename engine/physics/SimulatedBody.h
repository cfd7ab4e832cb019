// A PhysicsBody's counterpart inside the solver, for as long as it stays enabled in one world. Private to
// engine/physics.
#pragma once

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"

namespace engine {

inline cpVect toSolver(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 fromSolver(cpVect v) {
    return {v.x, v.y};
}

inline std::vector<cpVect> toSolver(std::span<const Vec2> points) {
    std::vector<cpVect> result;
    for (const Vec2 point : points) result.push_back(toSolver(point));
    return result;
}

class SimulatedBody {
public:
    SimulatedBody(cpSpace& space, PhysicsBody& body);
    SimulatedBody(const SimulatedBody&) = delete;
    ~SimulatedBody();

    static SimulatedBody& of(const cpBody* solverBody);
    static bool isWanted(const PhysicsBody& body) { return body.enabled_ && !body.simulated_; }

    PhysicsBody& body() const { return *body_; }
    // False once the body has been disabled or has left the world, even if it has come back since.
    bool isCurrent() const { return body_->simulated_ == this; }

    void followNode();
    // Velocities go to the solver before a substep and come back after it, unless a contact handler has set them.
    void beforeSubstep();
    void afterSubstep();
    void moveNode();

private:
    // Where the centre of a node's content lies in the world.
    struct Pose {
        Vec2 center;
        float angle = 0;  // Radians anticlockwise.
        Vec2 scale;       // y is negative in a mirror.

        bool operator==(const Pose&) const = default;
    };

    static Pose poseOf(const Node& node);
    static void accelerate(cpBody* solverBody, cpVect gravity, cpFloat damping, cpFloat dt);

    bool isMoving() const { return isCurrent() && body_->dynamic_; }
    void place(const Pose& pose);
    void scaleShape(Vec2 scale);

    cpSpace& space_;
    RefPtr<PhysicsBody> body_;
    cpBody* solverBody_;
    cpShape* shape_;
    Pose pose_;  // Of the node, when the two last agreed.
    Vec2 shapeScale_;
    Vec2 velocityGiven_;
    float spinGiven_ = 0;
};

}  // namespace engine
