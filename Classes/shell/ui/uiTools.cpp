/*
 * Starts short scale, timeline, particle and coin effects on nodes that the caller supplies, along
 * with a few helpers for finding and placing nodes. The scale effects share scaleThen(), the
 * timeline players share runTimeline() and the particle players share addParticles(); the effects
 * run on as actions or child nodes after the call returns.
 */
#include "shell/ui/uiTools.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/NodeFiles.h"
#include "shell/ui/Flights.h"

using namespace engine;

namespace uiTools {
namespace {

// Picture 3 of a chooser is therefore the still at frame 15.
constexpr int kFramesPerPicture = 5;
constexpr int kParticleZ = 1;

void scaleThen(Node& node, Ease curve, float seconds, Vec2 scale, std::function<void()> then) {
    // An empty `then` puts null in the callback's place, so that an empty function is never called
    // at the end.
    node.runAction(
        act::sequence(act::ease(curve, act::scaleTo(seconds, scale)), then ? act::call(std::move(then)) : nullptr));
}

Timeline& runTimeline(Node& node, std::string_view file) {
    Timeline& timeline = *loadTimeline(file);
    node.runAction(&timeline);
    return timeline;
}

void addParticles(Node& parent, std::string_view file, Vec2 position) {
    auto* particles = create<ParticleSystem>(file);
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    parent.addChild(particles, kParticleZ);
}

}  // namespace

void uiOpenEffect(Node& node, std::function<void()> then, float seconds, Vec2 from) {
    node.setScale(from);
    scaleThen(node, Ease::SineOut, seconds, {1, 1}, std::move(then));
}

void uiExitEffect(Node& node, std::function<void()> then, float seconds, Vec2 to) {
    scaleThen(node, Ease::SineIn, seconds, to, std::move(then));
}

void uiButtonPressedEffect(Node& node, std::function<void()> then, float seconds, Vec2 pressed) {
    // Only the sign of the present scale is kept. A node at -1 across is set to -0.9 and bounces
    // back to -1; a node at 0.5 ends at 1, not at 0.5.
    const Vec2 sign{node.getScale().x < 0 ? -1 : 1, node.getScale().y < 0 ? -1 : 1};
    node.setScale({sign.x * pressed.x, sign.y * pressed.y});
    scaleThen(node, Ease::BounceOut, seconds, sign, std::move(then));
}

void NodeJumpAction(Node& node, float seconds, float factor, float base) {
    // The factor is relative to the base: with base 0.5 and factor 1.2 the node swells to 0.6,
    // then returns to 0.5.
    node.runAction(act::sequence(act::scaleTo(seconds, factor * base), act::scaleTo(seconds, base)));
}

Node* seekNodeByName(Node* root, std::string_view name) {
    return root ? root->find(name) : nullptr;
}

Timeline& playTimeLineAni(Node& node, std::string_view file, bool loop) {
    Timeline& timeline = runTimeline(node, file);
    timeline.playFrom(0, loop);
    return timeline;
}

Timeline& playTimeLineAni(Node& node, std::string_view file, int picture) {
    Timeline& timeline = runTimeline(node, file);
    timeline.pauseAt(picture * kFramesPerPicture);
    return timeline;
}

void playPaticeChildTo(Node& node, std::string_view file, Vec2 offset) {
    // The centre is taken from the content size, in the node's own coordinates, since the
    // particles become its child.
    addParticles(node, file, node.getContentSize().center() + offset);
}

void playPaticePosTo(Node& node, std::string_view file, Vec2 offset) {
    // The position is in the parent's coordinates, which suit a sibling of the node. A node
    // without a parent shows no particles.
    if (Node* parent = node.getParent()) addParticles(*parent, file, node.getPosition() + offset);
}

void moveNodeToNodeChild(Node& node, Node& newParent, int zOrder) {
    newParent.addChild(&node, zOrder);
    node.setPosition(newParent.getContentSize().center());
}

void movePositionTo(Node& node, const Node& other) {
    node.setPosition(other.getPosition());
}

float getMoveTime(Vec2 from, Vec2 to) {
    constexpr float kPointsPerSecond = 500;
    // The distance loses its fraction before the division: 250.7 points take 250 / 500 = 0.5
    // seconds. Walks under 150 points still take 0.3 seconds, and those over 450 take 0.9.
    return std::clamp(std::trunc(from.distanceTo(to)) / kPointsPerSecond, 0.3f, 0.9f);
}

void AddCoinFlyEffect(int amount, Node& parent, Node* target, Vec2 from, Vec2 to) {
    flyPieces({}, amount, {parent, target, from, to}, payCoins);
}

}  // namespace uiTools
