/*
 * Builds the circle, box and polygon bodies that falling bubbles and fruit, walls and pots use,
 * with category bits that decide what collides and what is reported.
 */
#include "board/Bodies.h"

using namespace engine;

namespace bodies {
namespace {

// One bit each, so that masks can be joined: Falling is 2 | 4 = 6, and Pot | PotTop is 48.
enum Category : uint32_t { Bubble = 2, Fruit = 4, Wall = 8, Pot = 16, PotTop = 32, Falling = Bubble | Fruit };

constexpr PhysicsMaterial kFallingMaterial{100, 0.7f, 0.1f};
constexpr PhysicsMaterial kPotMaterial{100, 0.6f, 0.1f};

// Walls and pots are not dynamic, so they stay put when something hits them.
PhysicsBody* fixed(PhysicsBody* body, PhysicsTag tag, PhysicsMasks masks) {
    body->setDynamic(false);
    body->setTag(static_cast<int>(tag));
    body->setMasks(masks);
    return body;
}

}  // namespace

// Any tag other than Bubble yields a fruit.
PhysicsBody* falling(PhysicsTag tag) {
    const bool isBubble = tag == PhysicsTag::Bubble;
    PhysicsBody* body = PhysicsBody::circle(28, kFallingMaterial);
    body->setTag(static_cast<int>(isBubble ? PhysicsTag::Bubble : PhysicsTag::Fruit));
    body->setMasks({isBubble ? Bubble : Fruit, PhysicsMasks::kAll, Pot | PotTop});
    body->setMass(60);
    body->setMoment(2);
    body->setAngularDamping(0.35f);
    return body;
}

PhysicsBody* wall(Size size, Vec2 offset) {
    return fixed(PhysicsBody::box(size, {}, offset), PhysicsTag::Wall, {Wall, Falling, 0});
}

PhysicsBody* pot(Size size) {
    return fixed(PhysicsBody::box(size, kPotMaterial), PhysicsTag::Pot, {Pot, Falling | PotTop, Falling});
}

PhysicsBody* potTop(std::span<const Vec2> outline) {
    return fixed(PhysicsBody::polygon(outline, kPotMaterial), PhysicsTag::PotTop, {PotTop, Falling | Pot, Falling});
}

}  // namespace bodies
