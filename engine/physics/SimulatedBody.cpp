/*
 * Keeps a solver body and its shape in step with a PhysicsBody and its node. Before the substeps
 * the node's pose and the body's mass go to the solver, around each substep the velocities go in
 * and come out, and at the end the solver's pose goes back to the node. pose_ records where the
 * two last agreed: if the node's pose differs from it, something else has moved the node, and the
 * node wins.
 */
#include "engine/physics/SimulatedBody.h"

#include <chipmunk/chipmunk_unsafe.h>

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kLeastScale = 1e-3f;  // The solver cannot handle a shape of no size.
constexpr float kScaleTolerance = 1e-4f;

cpShape* makeShape(cpBody* body, bool circle, std::span<const Vec2> points) {
    if (circle) return cpCircleShapeNew(body, 1, cpvzero);
    return cpPolyShapeNewRaw(body, static_cast<int>(points.size()), toSolver(points).data(), 0);
}

}  // namespace

// The mass, the moment and the circle's radius of 1 are placeholders: place() sets the size, and
// followNode() the other two before the first substep. Placing comes before adding, so that the
// space indexes the shape where it belongs.
SimulatedBody::SimulatedBody(cpSpace& space, PhysicsBody& body)
    : space_(space),
      body_(&body),
      solverBody_(body.dynamic_ ? cpBodyNew(1, 1) : cpBodyNewStatic()),
      shape_(makeShape(solverBody_, body.isCircle(), body.points_)) {
    body.simulated_ = this;
    cpBodySetUserData(solverBody_, this);
    cpBodySetVelocityUpdateFunc(solverBody_, accelerate);
    cpShapeSetElasticity(shape_, std::max(body.material_.restitution, 0.0f));
    cpShapeSetFriction(shape_, std::max(body.material_.friction, 0.0f));
    place(poseOf(*body.node_));
    cpSpaceAddBody(&space_, solverBody_);
    cpSpaceAddShape(&space_, shape_);
}

SimulatedBody::~SimulatedBody() {
    // Another world may have claimed the body by now, and that claim must stand.
    if (isCurrent()) body_->simulated_ = nullptr;
    cpSpaceRemoveShape(&space_, shape_);
    cpSpaceRemoveBody(&space_, solverBody_);
    cpShapeFree(shape_);
    cpBodyFree(solverBody_);
}

SimulatedBody& SimulatedBody::of(const cpBody* solverBody) {
    return *static_cast<SimulatedBody*>(cpBodyGetUserData(solverBody));
}

// A mirror shows in the sign of scale.y alone: a node flipped in x has the axes (-1, 0) and (0,
// 1), which gives a half turn and the scale (1, -1).
SimulatedBody::Pose SimulatedBody::poseOf(const Node& node) {
    const Transform world = node.getTransformToWorld();
    const float height = std::max(world.yAxis.length(), kLeastScale);
    return {world.apply(node.getContentSize().center()),
            std::atan2(world.xAxis.y, world.xAxis.x),
            {std::max(world.xAxis.length(), kLeastScale), world.xAxis.cross(world.yAxis) < 0 ? -height : height}};
}

void SimulatedBody::accelerate(cpBody* solverBody, cpVect gravity, cpFloat damping, cpFloat dt) {
    const PhysicsBody& body = of(solverBody).body();
    cpBodyUpdateVelocity(solverBody, body.feelsGravity_ ? gravity : cpvzero, damping, dt);
    // A damping of 0.5 over 0.02 seconds keeps 0.99 of the spin. The clamp makes a large damping
    // stop the spin rather than reverse it.
    const cpFloat kept = cpfclamp01(1 - body.angularDamping_ * dt);
    cpBodySetAngularVelocity(solverBody, cpBodyGetAngularVelocity(solverBody) * kept);
}

void SimulatedBody::place(const Pose& pose) {
    pose_ = pose;
    cpBodySetPosition(solverBody_, toSolver(pose.center));
    cpBodySetAngle(solverBody_, pose.angle);
    if (pose.scale.distanceTo(shapeScale_) > kScaleTolerance) scaleShape(pose.scale);
}

// In place, so that the shape's contacts carry on rather than begin again.
void SimulatedBody::scaleShape(Vec2 scale) {
    shapeScale_ = scale;
    const cpTransform transform = cpTransformScale(scale.x, scale.y);
    std::vector<cpVect> points = toSolver(body_->points_);
    if (body_->isCircle()) {
        cpCircleShapeSetOffset(shape_, cpTransformPoint(transform, points.front()));
        // A circle cannot become an ellipse, so the larger scale counts: radius 10 at scale (2,
        // -3) becomes 30.
        cpCircleShapeSetRadius(shape_, body_->radius_ * std::max(scale.x, std::abs(scale.y)));
    } else {
        cpPolyShapeSetVerts(shape_, static_cast<int>(points.size()), points.data(), transform);
    }
}

void SimulatedBody::followNode() {
    if (const Pose pose = poseOf(*body_->node_); pose != pose_) {
        place(pose);
        // The solver does not refresh static shapes by itself while it steps.
        cpSpaceReindexShapesForBody(&space_, solverBody_);
    }
    if (!body_->dynamic_) return;
    cpBodySetMass(solverBody_, body_->getMass());
    cpBodySetMoment(solverBody_, body_->rotates_ ? body_->getMoment() : INFINITY);
}

void SimulatedBody::beforeSubstep() {
    if (!isMoving()) return;
    if (!body_->rotates_) body_->spin_ = 0;
    velocityGiven_ = body_->velocity_;
    spinGiven_ = body_->spin_;
    cpBodySetVelocity(solverBody_, toSolver(velocityGiven_));
    cpBodySetAngularVelocity(solverBody_, -toRadians(spinGiven_));
}

void SimulatedBody::afterSubstep() {
    if (!isMoving()) return;
    // A velocity that differs from the one given was set during the substep. It is kept, and goes
    // to the solver before the next one.
    if (body_->velocity_ == velocityGiven_) body_->velocity_ = fromSolver(cpBodyGetVelocity(solverBody_));
    if (body_->spin_ == spinGiven_)
        body_->spin_ = -toDegrees(static_cast<float>(cpBodyGetAngularVelocity(solverBody_)));
}

void SimulatedBody::moveNode() {
    // A node that a contact handler has moved stays where it was put.
    if (!isMoving() || poseOf(*body_->node_) != pose_) return;
    Node& node = *body_->node_;
    const Transform parent = node.getParent() ? node.getParent()->getTransformToWorld() : Transform{};
    if (!parent.isInvertible()) return;

    const float turned = toDegrees(static_cast<float>(cpBodyGetAngle(solverBody_)) - pose_.angle);
    const bool mirrored = parent.xAxis.cross(parent.yAxis) < 0;
    // The node's rotation runs clockwise and the solver's angle anticlockwise, except under a
    // mirrored parent. The remainder wraps the sum: 170 plus 20 becomes -170.
    node.setRotation(std::remainder(node.getRotation() + (mirrored ? turned : -turned), 360.0f));

    // Measured after the turn, which moves the centre when the node does not turn about it.
    const Vec2 center = node.getTransformToParent().apply(node.getContentSize().center());
    node.shift(parent.inverse().apply(fromSolver(cpBodyGetPosition(solverBody_))) - center);

    // Read back from the node, so that rounding does not look like a move at the next step.
    pose_ = poseOf(node);
    cpBodySetAngle(solverBody_, pose_.angle);
}

}  // namespace engine
