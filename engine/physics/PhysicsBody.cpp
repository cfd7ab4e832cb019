/*
 * Builds bodies, works out their mass and moment, and enters them in a world's list or takes them
 * out. A box is made as a polygon, and a polygon starts as a circle whose one point the hull then
 * replaces. No solver body is touched here: clearing simulated_ tells the world to drop its
 * counterpart at the next step.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SimulatedBody.h"

namespace engine {
namespace {

constexpr float kLeastInertia = 1e-3f;  // The solver divides by mass and by moment.

}  // namespace

PhysicsBody* PhysicsBody::circle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    auto* body = create<PhysicsBody>();
    body->points_ = {offset};
    body->radius_ = std::abs(radius);
    body->material_ = material;
    return body;
}

PhysicsBody* PhysicsBody::box(Size size, const PhysicsMaterial& material, Vec2 offset) {
    const auto [x, y] = size.center();
    const Vec2 corners[] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    return polygon(corners, material, offset);
}

PhysicsBody* PhysicsBody::polygon(std::span<const Vec2> points, const PhysicsMaterial& material, Vec2 offset) {
    PhysicsBody* body = circle(0, material, offset);
    // Without points the body stays a circle of radius 0, whose mass getMass() raises to
    // kLeastInertia.
    if (points.empty()) return body;
    std::vector<cpVect> hull = toSolver(points);
    // The hull overwrites its own input: a square's four corners and its middle come back as four
    // points.
    hull.resize(cpConvexHull(static_cast<int>(hull.size()), hull.data(), hull.data(), nullptr, 0));
    body->points_.clear();
    for (const cpVect corner : hull) body->points_.push_back(fromSolver(corner) + offset);
    return body;
}

float PhysicsBody::getMass() const {
    if (mass_) return std::max(*mass_, kLeastInertia);
    const cpFloat area = isCircle() ? cpAreaForCircle(0, radius_)
                                    : cpAreaForPoly(static_cast<int>(points_.size()), toSolver(points_).data(), 0);
    // A box of 20 by 10 at density 0.1 has a mass of 20.
    return std::max(material_.density * static_cast<float>(area), kLeastInertia);
}

float PhysicsBody::getMoment() const {
    if (moment_) return std::max(*moment_, kLeastInertia);
    const int count = static_cast<int>(points_.size());
    // Taken about the centre of the content, so an offset adds to it. A mass that was set counts
    // here too.
    const cpFloat moment = isCircle() ? cpMomentForCircle(getMass(), 0, radius_, toSolver(points_.front()))
                                      : cpMomentForPoly(getMass(), count, toSolver(points_).data(), cpvzero, 0);
    return std::max(kLeastInertia, static_cast<float>(moment));
}

void PhysicsBody::restartOnChange(bool& field, bool value) {
    if (std::exchange(field, value) != value) simulated_ = nullptr;
}

void PhysicsBody::joinWorld() {
    // Leaving first keeps the body from being listed twice.
    leaveWorld();
    world_ = PhysicsWorld::of(*node_);
    if (world_) world_->bodies_.emplace_back(this);
}

// The node still holds the body, so this does not free it.
void PhysicsBody::leaveWorld() {
    simulated_ = nullptr;
    if (PhysicsWorld* world = std::exchange(world_, nullptr)) {
        std::erase_if(world->bodies_, [this](const PhysicsBody* body) { return body == this; });
    }
}

}  // namespace engine
