// How the data manager turns motion paths into actions. Nodes have no depth, so a move's z is left out.
#include <algorithm>
#include <ranges>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleNode.h"

using namespace engine;

namespace cc {
namespace {

using Manager = ExtendParticleDataManager;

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

// Where a step's numbers come from. A step's length is drawn apart from its other values, so that a run of passes
// can add up its length without building them.
struct Draw {
    Random& timing;
    Random& values;
};

Draw effects() {
    return {effectRandom(), effectRandom()};
}

float roll(float value, float variance, Random& random) {
    return value + variance * random.between(-1, 1);
}

Vec3 roll(Vec3 value, Vec3 variance, Random& random) {
    return {roll(value.x, variance.x, random), roll(value.y, variance.y, random), roll(value.z, variance.z, random)};
}

float secondsOf(const PathPointData& point, Random& timing) {
    return std::max(roll(point.time, point.timeVariance, timing), 0.0f);
}

TimedAction* moveOf(const PathPointData& point, float seconds, Random& random) {
    const Vec2 end = roll(point.moveBy, point.moveByVariance, random).flat();
    if (point.moveKind == PathPointData::MoveKind::Straight) return act::moveBy(seconds, end);
    if (point.moveKind != PathPointData::MoveKind::Bezier) return nullptr;
    const Vec2 control1 = roll(point.control1, point.control1Variance, random).flat();
    const Vec2 control2 = roll(point.control2, point.control2Variance, random).flat();
    return act::bezierBy(seconds, control1, control2, end);
}

// `takesTime`, when given, says whether the step lasts its drawn seconds; one of events alone takes none.
TimedAction* stepOf(const PathPointData& point, Draw draw, bool* takesTime = nullptr) {
    const float seconds = secondsOf(point, draw.timing);
    Random& random = draw.values;
    std::vector<TimedAction*> parts;
    const auto add = [&](EaseType ease, TimedAction* part) {
        if (TimedAction* eased = Manager::createEaseAction(ease, part)) parts.push_back(eased);
    };

    add(point.moveEase, moveOf(point, seconds, random));
    if (point.rotateEnabled) {
        const Vec3 angles = roll(point.rotate, point.rotateVariance, random);
        add(point.rotateEase, (point.rotateIsBy ? act::rotate3DBy : act::rotate3DTo)(seconds, angles));
    }
    if (point.scaleEnabled) {
        const Vec3 factors = roll(point.scale, point.scaleVariance, random);
        add(point.scaleEase, (point.scaleIsBy ? act::scale3DBy : act::scale3DTo)(seconds, factors));
    }
    if (point.skewEnabled) {
        const Vec2 angles{roll(point.skewX, point.skewXVariance, random),
                          roll(point.skewY, point.skewYVariance, random)};
        add(point.skewEase, (point.skewIsBy ? act::skewBy : act::skewTo)(seconds, angles));
    }
    if (takesTime) *takesTime = !parts.empty();
    for (const EventData& event : point.events) {
        parts.push_back(act::callWithNode([event](Node& node) { Manager::getInstance().fireEvent(event, node); }));
    }
    if (parts.empty()) return nullptr;
    return parts.size() == 1 ? parts.front() : act::together(parts);
}

// `timedSteps`, when given, gets a flag for each point: whether its step lasts its drawn seconds.
TimedAction* passOf(const PathData& path, Draw draw, std::vector<bool>* timedSteps = nullptr) {
    std::vector<TimedAction*> steps;
    for (const PathPointData& point : path.points) {
        bool takesTime = false;
        if (TimedAction* step = stepOf(point, draw, &takesTime)) steps.push_back(step);
        if (timedSteps) timedSteps->push_back(takesTime);
    }
    return steps.empty() ? nullptr : Manager::createEaseAction(path.easeType, act::sequence(steps));
}

// A pass of no length would otherwise run all its repeats in one frame.
float repeatableLength(float seconds) {
    return hasReached(0, seconds) ? static_cast<float>(double{kFrameSeconds} + seconds) : seconds;
}

TimedAction* repeatablePassOf(const PathData& path, Draw draw) {
    TimedAction* pass = passOf(path, draw);
    return pass && hasReached(0, pass->getDuration()) ? act::sequence(act::delay(kFrameSeconds), pass) : pass;
}

// `repeatCount` passes of a path, each drawn anew from numbers of its own as it is reached, and only the one that runs
// is held. Pass i always draws the same numbers, so a clone plays the same passes.
class DrawnPasses final : public TimedAction {
public:
    static constexpr int kMostMeasuredSteps = 1 << 20;

    // Null when a pass cannot be built.
    static TimedAction* of(const PathData& path) {
        const uint64_t seed = effectRandom().next();
        std::vector<bool> timedSteps;
        auto [timing, values] = streamsOf(seed, 0);
        if (!passOf(path, {timing, values}, &timedSteps)) return nullptr;
        return engine::create<DrawnPasses>(path, seed, lengthOf(path, seed, timedSteps));
    }

    DrawnPasses(PathData path, uint64_t seed, float seconds)
        : TimedAction(seconds), path_(std::move(path)), seed_(seed) {}

    TimedAction* clone() const override { return engine::create<DrawnPasses>(path_, seed_, getDuration()); }

    void apply(float progress) override {
        const double time = static_cast<double>(progress) * getDuration();
        while (TimedAction* pass = runningPass()) {
            const double end = passStart_ + pass->getDuration();
            // The last pass stays open until finish(), so that easing can carry it past its end.
            if (!hasReached(time, end) || hasReached(end, getDuration())) {
                const auto local = static_cast<float>((time - passStart_) / pass->getDuration());
                return pass->apply(passStart_ > 0 ? std::max(local, 0.0f) : local);
            }
            advance();
        }
    }

    // Passes that a measured length leaves beyond the end of the run are left out.
    void finish() override {
        while (passStart_ < getDuration() && runningPass()) advance();
    }

private:
    static std::pair<Random, Random> streamsOf(uint64_t seed, int pass) {
        const auto stream = [&](int part) {
            return Random(Random(seed + 2 * static_cast<uint64_t>(pass) + part).next());
        };
        return {stream(0), stream(1)};
    }

    // Draws only the passes' lengths. Without a variance in any of them, every pass is as long as the first. With one,
    // a run of more steps than kMostMeasuredSteps is taken to go on as its first passes went, so that its start takes
    // no time to speak of however long it runs.
    static float lengthOf(const PathData& path, uint64_t seed, const std::vector<bool>& timedSteps) {
        const auto varies = [&](size_t i) { return timedSteps[i] && path.points[i].timeVariance != 0; };
        const int measured = std::ranges::any_of(std::views::iota(size_t{0}, timedSteps.size()), varies)
                                 ? std::max(kMostMeasuredSteps / static_cast<int>(timedSteps.size()), 1)
                                 : 1;
        const int counted = std::min(path.repeatCount, measured);
        double seconds = 0;
        for (int pass = 0; pass < counted; ++pass) {
            Random timing = streamsOf(seed, pass).first;
            double steps = 0;
            for (size_t i = 0; i < timedSteps.size(); ++i) {
                const float step = secondsOf(path.points[i], timing);
                if (timedSteps[i]) steps += step;
            }
            seconds += repeatableLength(static_cast<float>(steps));
        }
        if (counted > 0) seconds *= static_cast<double>(path.repeatCount) / counted;
        return static_cast<float>(seconds);
    }

    void onStart() override {
        TimedAction::onStart();
        done_ = 0;
        passStart_ = 0;
        pass_ = nullptr;
    }

    void onStop() override {
        if (pass_) pass_->stop();
        pass_ = nullptr;
    }

    // Builds and starts the next pass if need be. Null after the last, or once stopped.
    TimedAction* runningPass() {
        if (!getTarget() || done_ >= path_.repeatCount) return nullptr;
        if (!pass_) {
            auto [timing, values] = streamsOf(seed_, done_);
            pass_ = repeatablePassOf(path_, {timing, values});
            pass_->start(target());
        }
        return pass_;
    }

    void advance() {
        const RefPtr<TimedAction> pass = std::move(pass_);
        pass_ = nullptr;
        ++done_;
        passStart_ += pass->getDuration();
        pass->finish();
        pass->stop();
    }

    PathData path_;
    uint64_t seed_;
    int done_ = 0;
    double passStart_ = 0;
    RefPtr<TimedAction> pass_;
};

Action* runOf(const PathData& path) {
    if (path.regenerate && !path.loop) return Manager::createEaseAction(path.easeType, DrawnPasses::of(path));
    TimedAction* pass = repeatablePassOf(path, effects());
    if (!pass) return nullptr;
    if (!path.regenerate) return path.loop ? act::forever(pass) : act::repeat(pass, path.repeatCount);
    return act::sequence(pass, act::callWithNode([name = path.name](Node& node) {
                             Manager::getInstance().runPathToNode(name, static_cast<ParticleNode*>(&node));
                         }));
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
    return node ? passOf(getPathData(name), effects()) : nullptr;
}

void Manager::runPathToNode(std::string_view name, ParticleNode* node) const {
    const PathData* path = name.empty() ? nullptr : findByName(paths, name);
    if (!path || !node) return;
    node->setPosition((node->basePosition + roll(path->startOffset, path->startOffsetVariance, effectRandom())).flat());
    node->runAction(runOf(*path), ParticleNode::kPathTag);
}

}  // namespace cc
