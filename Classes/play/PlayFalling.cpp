// Bubbles and fruit under gravity, from the moment they drop until a pot catches them.
#include "board/Bodies.h"
#include "board/bubbles/BubbleFruit.h"
#include "board/geometry/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "play/GamePlayLayer.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"

using namespace engine;

namespace {

// Gives dropped bubbles and fruit a physics body, turns their contacts with the pots into score,
// and clears away those that leave the field. A node enters through addBubbleOrFruit, which also
// takes a hold on the board's falling count. From there it ends either in catchInPot, by way of
// onContactBegin, or in removeStrayBodies, which looks for strays only while that count is above
// zero.
constexpr Vec2 kHop{0, 15000};

float randomKick() {
    const int strength = Math::random(20000);
    // The sign is drawn apart from the strength: a strength of 12000 with a roll of 30 gives
    // -12000.
    return static_cast<float>(Math::random(100) < 51 ? -strength : strength);
}

bool isFalling(const PhysicsBody& body) {
    return bodies::tagOf(body) == PhysicsTag::Bubble || bodies::tagOf(body) == PhysicsTag::Fruit;
}

}  // namespace

bool GamePlayLayer::isInField(Vec2 point) const {
    // Only x is measured from the play origin. The upper limit counts only while the top wall is
    // up; without it a body may rise to any height.
    const float x = point.x - uiData::Ins().playOrigin.width;
    return x >= 0 && x <= hex::kFieldWidth && point.y >= 0 &&
           (point.y <= board_->getTopHeight() || !board_->isTopWallUp());
}

void GamePlayLayer::addBubbleOrFruit(Node& node, Vec2 position, float scale, PhysicsTag tag) {
    auto& fallable = dynamic_cast<Fallable&>(node);
    // A node that would start outside is destroyed before it joins the layer or the falling count.
    if (!isInField(position)) return fallable.onDestroy();

    node.setPosition(position);
    node.setScale(scale);
    effectLayer_->addChild(&node, 2);
    fallable.falling = board_->fallingCount.hold();

    PhysicsBody* body = bodies::falling(tag);
    node.setPhysicsBody(body);
    if (tag == PhysicsTag::BonusFruit) return;
    const float sideways = randomKick();
    // The hop does not always win: a vertical kick of -18000 leaves 15000 - 18000 = -3000, so that
    // body starts downwards.
    body->applyImpulse(kHop + Vec2{sideways, randomKick()});
}

bool GamePlayLayer::onContactBegin(const PhysicsContact& contact) {
    PhysicsBody& faller = isFalling(contact.first) ? contact.first : contact.second;
    PhysicsBody& other = &faller == &contact.first ? contact.second : contact.first;
    if (bodies::tagOf(other) == PhysicsTag::PotTop) {
        onContactTop();
        return true;
    }
    // The enabled test rejects a body that a pot has already caught, even if it touches another
    // before it is destroyed.
    if (bodies::tagOf(other) != PhysicsTag::Pot || !faller.isEnabled()) return false;
    Node& pot = *other.getNode();
    if (bodies::tagOf(faller) == PhysicsTag::Bubble) {
        onContactBubble(dynamic_cast<BubbleSprite&>(*faller.getNode()), pot);
    } else if (bodies::tagOf(faller) == PhysicsTag::Fruit) {
        onContactFruit(dynamic_cast<BubbleFruit&>(*faller.getNode()), pot);
    }
    return false;
}

void GamePlayLayer::onContactBubble(BubbleSprite& bubble, Node& pot) {
    catchInPot(bubble, pot);
}

void GamePlayLayer::onContactFruit(BubbleFruit& fruit, Node& pot) {
    catchInPot(fruit, pot);
}

void GamePlayLayer::onContactTop() {
    playSound(SoundEffect::PotBounce);
}

// Each body scores once.
void GamePlayLayer::catchInPot(Node& node, Node& pot) {
    // Disabled first, because the node outlives this call until the deferred destruction, and both
    // onContactBegin and removeStrayBodies skip disabled bodies.
    node.getPhysicsBody()->setEnabled(false);
    // A pot's node tag is the score it pays.
    level_->addScore(pot.getTag());
    // A shower of catches is spread out a little, so that each is seen and heard.
    pot.runAfter(static_cast<float>(potsLit_++ % 5) * 0.05f, [&pot] {
        // With potsLit_ at 7 the wait is 7 % 5 = 2 steps, or 0.1 seconds. Only light and sound
        // wait; the score is already counted.
        Pots::showPotLight(pot);
        playSound(SoundEffect::PotScore);
    });
    // Deferred because this runs inside a contact callback, where the physics step may still be
    // using the body.
    defer([&node] { dynamic_cast<Fallable&>(node).onDestroyByPhysic(); });
}

void GamePlayLayer::removeStrayBodies() {
    const PhysicsWorld* world = PhysicsWorld::of(*this);
    if (!world || !board_->fallingCount) return;
    for (const auto& body : world->getBodies()) {
        if (body->isEnabled() && isFalling(*body) && !isInField(body->getNode()->getWorldPosition())) {
            dynamic_cast<Fallable&>(*body->getNode()).onDestroy();
        }
    }
}
