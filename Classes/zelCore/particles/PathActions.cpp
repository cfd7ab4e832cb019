// How the data manager turns motion paths into actions. Nodes have no depth, so a move's z is left out.
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleNode.h"

using namespace engine;

namespace cc {
namespace {

using Manager = ExtendParticleDataManager;

// Passes that are drawn one by one are all built at the start. A longer run goes round these again.
constexpr int kMostDrawnPasses = 256;

// By EaseType, after None.
constexpr Ease kEases[] = {
    // clang-format off
    Ease::BackIn, Ease::BackInOut, Ease::BackOut,
    Ease::BounceIn, Ease::BounceInOut, Ease::BounceOut,
    Ease::CircleIn, Ease::CircleInOut, Ease::CircleOut,
    Ease::CubicIn, Ease::CubicInOut, Ease::CubicOut,
    Ease::ElasticIn, Ease::ElasticInOut, Ease::ElasticOut,
    Ease::ExpoIn, Ease::ExpoInOut, Ease::ExpoOut,
    Ease::QuadIn, Ease::QuadInOut, Ease::QuadOut,
    Ease::QuartIn, Ease::QuartInOut, Ease::QuartOut,
    Ease::QuintIn, Ease::QuintInOut, Ease::QuintOut,
    Ease::SineIn, Ease::SineInOut, Ease::SineOut,
    // clang-format on
};

float roll(float value, float variance) {
    return value + variance * effectRandom().between(-1, 1);
}

Vec3 roll(Vec3 value, Vec3 variance) {
    return {roll(value.x, variance.x), roll(value.y, variance.y), roll(value.z, variance.z)};
}

TimedAction* moveOf(const PathPointData& point, float seconds) {
    const Vec2 end = roll(point.moveBy, point.moveByVariance).flat();
    if (point.moveKind == PathPointData::MoveKind::Straight) return act::moveBy(seconds, end);
    if (point.moveKind != PathPointData::MoveKind::Bezier) return nullptr;
    const Vec2 control1 = roll(point.control1, point.control1Variance).flat();
    const Vec2 control2 = roll(point.control2, point.control2Variance).flat();
    return act::bezierBy(seconds, control1, control2, end);
}

TimedAction* stepOf(const PathPointData& point) {
    const float seconds = std::max(roll(point.time, point.timeVariance), 0.0f);
    std::vector<TimedAction*> parts;
    const auto add = [&](EaseType ease, TimedAction* part) {
        if (TimedAction* eased = Manager::createEaseAction(ease, part)) parts.push_back(eased);
    };

    add(point.moveEase, moveOf(point, seconds));
    if (point.rotateEnabled) {
        const Vec3 angles = roll(point.rotate, point.rotateVariance);
        add(point.rotateEase, (point.rotateIsBy ? act::rotate3DBy : act::rotate3DTo)(seconds, angles));
    }
    if (point.scaleEnabled) {
        const Vec3 factors = roll(point.scale, point.scaleVariance);
        add(point.scaleEase, (point.scaleIsBy ? act::scale3DBy : act::scale3DTo)(seconds, factors));
    }
    if (point.skewEnabled) {
        const Vec2 angles{roll(point.skewX, point.skewXVariance), roll(point.skewY, point.skewYVariance)};
        add(point.skewEase, (point.skewIsBy ? act::skewBy : act::skewTo)(seconds, angles));
    }
    for (const EventData& event : point.events) {
        parts.push_back(act::callWithNode([event](Node& node) { Manager::getInstance().fireEvent(event, node); }));
    }
    if (parts.empty()) return nullptr;
    return parts.size() == 1 ? parts.front() : act::together(parts);
}

TimedAction* passOf(const PathData& path) {
    std::vector<TimedAction*> steps;
    for (const PathPointData& point : path.points) {
        if (TimedAction* step = stepOf(point)) steps.push_back(step);
    }
    return steps.empty() ? nullptr : Manager::createEaseAction(path.easeType, act::sequence(steps));
}

// A pass of no length would otherwise run all its repeats in one frame.
TimedAction* repeatablePassOf(const PathData& path) {
    TimedAction* pass = passOf(path);
    return pass && hasReached(0, pass->getDuration()) ? act::sequence(act::delay(kFrameSeconds), pass) : pass;
}

Action* runOf(const PathData& path) {
    TimedAction* pass = repeatablePassOf(path);
    if (!pass) return nullptr;
    if (!path.regenerate) return path.loop ? act::forever(pass) : act::repeat(pass, path.repeatCount);
    if (path.loop) {
        return act::sequence(pass, act::callWithNode([name = path.name](Node& node) {
                                 Manager::getInstance().runPathToNode(name, static_cast<ParticleNode*>(&node));
                             }));
    }

    const auto drawn = [&](int count) {
        std::vector<TimedAction*> passes;
        for (int i = 0; i < count; ++i) passes.push_back(repeatablePassOf(path));
        return act::sequence(passes);
    };
    const int rounds = path.repeatCount / kMostDrawnPasses;
    TimedAction* wholeRounds = rounds > 0 ? act::repeat(drawn(kMostDrawnPasses), rounds) : nullptr;
    return Manager::createEaseAction(path.easeType,
                                     act::sequence(wholeRounds, drawn(path.repeatCount % kMostDrawnPasses)));
}

}  // namespace

TimedAction* Manager::createEaseAction(EaseType ease, TimedAction* action) {
    if (ease == EaseType::None) return action;
    const size_t index = static_cast<size_t>(ease) - 1;
    return index < std::size(kEases) ? act::ease(kEases[index], action) : nullptr;
}

const PathData& Manager::getPathData(std::string_view name) const {
    static const PathData kEmpty;
    const PathData* path = findByName(paths, name);
    return path ? *path : kEmpty;
}

TimedAction* Manager::getPathAction(std::string_view name, Node* node) const {
    return node ? passOf(getPathData(name)) : nullptr;
}

void Manager::runPathToNode(std::string_view name, ParticleNode* node) const {
    const PathData* path = name.empty() ? nullptr : findByName(paths, name);
    if (!path || !node) return;
    node->setPosition((node->basePosition + roll(path->startOffset, path->startOffsetVariance)).flat());
    node->runAction(runOf(*path), ParticleNode::kPathTag);
}

}  // namespace cc
