// The actions that change one property of a node, and those that take no time.
#include "engine/actions/Actions.h"

#include "engine/actions/Custom.h"

namespace engine::act {
namespace {

// The four weights add up to 1, so the curve is at `a` when t is 0 and at `d` when t is 1. A t
// beyond these, from easing that overshoots, carries on along the same curve.
Vec2 cubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

// Each jump is a parabola that peaks at `height` halfway. With 2 jumps, progress 0.25 gives t =
// 0.5 and the full height. At progress 1 the remainder is 0, so the node lands exactly.
Vec2 hop(float height, int jumps, float progress) {
    const float t = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * t * (1 - t)};
}

uint8_t mixByte(uint8_t from, uint8_t to, float progress) {
    return static_cast<uint8_t>(std::clamp(std::lround(mix<float>(from, to, progress)), 0L, 255L));
}

// The cardinal spline through the points. It is taken to rest on the first and the last.
Vec2 spline(const std::vector<Vec2>& points, float tension, float progress) {
    // There must be at least one point; splineTo and splineBy see to that. With four points,
    // progress 0.5 gives place 1.5: segment 1, halfway from the second point to the third. At
    // progress 1 the segment is held at 2 and its own t is 1, which ends on the last point.
    const int last = static_cast<int>(points.size()) - 1;
    const float place = progress * static_cast<float>(last);
    const int segment = std::clamp(static_cast<int>(place), 0, std::max(last - 1, 0));
    // Beyond either end the end point itself is repeated, so the first and last segments have the
    // neighbours they need.
    const auto point = [&](int offset) { return points[std::clamp(segment + offset, 0, last)]; };
    // Tension 1 makes this 0, which puts the inner control points on the ends of the segment and
    // makes it straight.
    const float reach = (1 - tension) / 6;
    return cubic(point(0), point(0) + (point(1) - point(-1)) * reach, point(1) - (point(2) - point(0)) * reach,
                 point(1), place - static_cast<float>(segment));
}

// The angle that looks like `now` and lies within half a turn of `goal`.
float nearestTo(float goal, float now) {
    // For goal 10 and now 350 the remainder of -340 is 20, which gives -10: the same look as 350,
    // but only 20 degrees from the goal.
    return goal - std::remainder(goal - now, 360.0f);
}

// Takes one property between the two values that `span(present value)` gives.
template <auto get, auto set, class Span>
TimedAction* vary(float seconds, Span span) {
    return custom(seconds, [span](Node& node) {
        // The present value is read once, and both ends are kept for all the frames. Reading it in
        // each frame would mix from a value already moved.
        return [ends = span((node.*get)())](Node& node, float t) { (node.*set)(mix(ends.first, ends.second, t)); };
    });
}

TimedAction* turn(float seconds, auto span) {
    return vary<&Node::getRotation, &Node::setRotation>(seconds, span);
}

// `goal(scale)` gives the scale to end on.
TimedAction* rescale(float seconds, auto goal) {
    // The typed pointer picks the form of setScale that takes a Vec2, since an `auto` template
    // parameter cannot choose among overloads.
    constexpr void (Node::*kSetScale)(Vec2) = &Node::setScale;
    return vary<&Node::getScale, kSetScale>(seconds, [goal](Vec2 now) { return std::pair{now, goal(now)}; });
}

// Keeps the node's visibility from the start and puts it back in onStop, which runs both at the
// end and when the action is cut short.
class Blink final : public TimedAction {
public:
    Blink(float seconds, int times) : TimedAction(seconds), times_(std::max(times, 0)) {}

    TimedAction* clone() const override { return create<Blink>(*this); }
    void apply(float progress) override {
        // Each blink hides the node for its first half and shows it for the second. Progress 1
        // comes out as hidden, which onStop then puts right. With no blinks the node is left
        // alone.
        if (times_ > 0) target().setVisible(std::fmod(progress * static_cast<float>(times_), 1.0f) > 0.5f);
    }

private:
    void onStart() override {
        // Resets the elapsed time; without it a second run would begin where the first one ended.
        TimedAction::onStart();
        wasVisible_ = target().isVisible();
    }
    void onStop() override { target().setVisible(wasVisible_); }

    int times_;
    bool wasVisible_ = true;
};

// Has no length, so its first step goes straight to finish(). The work is done there and not in
// apply(), so showing some progress does not run it.
class Call final : public TimedAction {
public:
    explicit Call(std::function<void(Node&)> work) : TimedAction(0), work_(std::move(work)) {}

    TimedAction* clone() const override { return create<Call>(*this); }
    void apply(float) override {}
    void finish() override {
        if (work_) work_(target());
    }

private:
    std::function<void(Node&)> work_;
};

}  // namespace

TimedAction* moveTo(float seconds, Vec2 position) {
    return along(seconds, [=](Vec2 start, float t) { return mix(start, position, t); });
}

TimedAction* moveBy(float seconds, Vec2 offset) {
    return along(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return along(seconds, [=](Vec2 start, float t) { return cubic(start, control1, control2, end, t); });
}

TimedAction* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The curve itself starts at the origin, and adding the start makes all three points relative
    // to it.
    return along(seconds, [=](Vec2 start, float t) { return start + cubic({}, control1, control2, end, t); });
}

TimedAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return along(seconds, [=](Vec2 start, float t) { return mix(start, position, t) + hop(height, jumps, t); });
}

TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return along(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

TimedAction* splineTo(float seconds, std::vector<Vec2> points, float tension) {
    // The curve needs a point to stand on. sequence() and together() leave out the null.
    if (points.empty()) return nullptr;
    // The start is ignored: the node goes to the first point at once, wherever it stood.
    return along(seconds, [=, points = std::move(points)](Vec2, float t) { return spline(points, tension, t); });
}

TimedAction* splineBy(float seconds, std::vector<Vec2> points, float tension) {
    if (points.empty()) return nullptr;
    return along(seconds,
                 [=, points = std::move(points)](Vec2 start, float t) { return start + spline(points, tension, t); });
}

TimedAction* catmullRomTo(float seconds, std::vector<Vec2> points) {
    return splineTo(seconds, std::move(points), 0);
}

TimedAction* catmullRomBy(float seconds, std::vector<Vec2> points) {
    return splineBy(seconds, std::move(points), 0);
}

TimedAction* scaleTo(float seconds, Vec2 scale) {
    return rescale(seconds, [=](Vec2) { return scale; });
}

TimedAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

TimedAction* scaleBy(float seconds, Vec2 factor) {
    // The factor applies to the scale found on the node: 2 on a scale of 1.5 ends at 3.
    return rescale(seconds, [=](Vec2 from) { return Vec2{from.x * factor.x, from.y * factor.y}; });
}

TimedAction* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, {factor, factor});
}

TimedAction* rotateTo(float seconds, float degrees) {
    // The start is restated and the goal kept, so the node ends on exactly `degrees`: from 350 to
    // 10 it turns from -10 to 10.
    return turn(seconds, [=](float now) { return std::pair{nearestTo(degrees, now), degrees}; });
}

TimedAction* rotateBy(float seconds, float degrees) {
    return turn(seconds, [=](float now) { return std::pair{now, now + degrees}; });
}

TimedAction* spinTo(float seconds, float degrees) {
    // From 370 to 720 this starts at 10 and turns 710 degrees. The sign stays, so -370 starts at
    // -10.
    return turn(seconds, [=](float now) { return std::pair{std::fmod(now, 360.0f), degrees}; });
}

TimedAction* skewTo(float seconds, Vec2 degrees) {
    return vary<&Node::getSkew, &Node::setSkew>(seconds, [=](Vec2 now) { return std::pair{now, degrees}; });
}

TimedAction* skewBy(float seconds, Vec2 degrees) {
    return vary<&Node::getSkew, &Node::setSkew>(seconds, [=](Vec2 now) { return std::pair{now, now + degrees}; });
}

TimedAction* rotate3DTo(float seconds, Vec3 degrees) {
    return vary<&Node::getRotation3D, &Node::setRotation3D>(seconds, [=](Vec3 now) {
        // Each axis is brought near its goal by itself, so they may turn in different directions.
        const Vec3 from{nearestTo(degrees.x, now.x), nearestTo(degrees.y, now.y), nearestTo(degrees.z, now.z)};
        return std::pair{from, degrees};
    });
}

TimedAction* rotate3DBy(float seconds, Vec3 degrees) {
    return vary<&Node::getRotation3D, &Node::setRotation3D>(seconds, [=](Vec3 now) {
        return std::pair{now, now + degrees};
    });
}

TimedAction* scale3DTo(float seconds, Vec3 scale) {
    return vary<&Node::getScale3D, &Node::setScale3D>(seconds, [=](Vec3 now) { return std::pair{now, scale}; });
}

TimedAction* scale3DBy(float seconds, Vec3 factor) {
    return vary<&Node::getScale3D, &Node::setScale3D>(seconds, [=](Vec3 now) {
        return std::pair{now, Vec3{now.x * factor.x, now.y * factor.y, now.z * factor.z}};
    });
}

TimedAction* fadeTo(float seconds, uint8_t opacity) {
    return custom(seconds, [=](Node& node) {
        return [=, from = node.getOpacity()](Node& node, float t) { node.setOpacity(mixByte(from, opacity, t)); };
    });
}

TimedAction* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

TimedAction* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TimedAction* tintTo(float seconds, Color color) {
    return custom(seconds, [=](Node& node) {
        return [=, from = node.getColor()](Node& node, float t) {
            node.setColor({mixByte(from.r, color.r, t), mixByte(from.g, color.g, t), mixByte(from.b, color.b, t)});
        };
    });
}

TimedAction* blink(float seconds, int times) {
    return create<Blink>(seconds, times);
}

TimedAction* delay(float seconds) {
    // Nothing is shown; only the time that passes matters to the actions around it.
    return custom(seconds, [](Node&) { return [](Node&, float) {}; });
}

TimedAction* tween(float seconds, std::function<void(float)> show) {
    // `show` is called without a check, so it must hold a function.
    return custom(seconds, [show = std::move(show)](Node&) { return [show](Node&, float t) { show(t); }; });
}

TimedAction* call(std::function<void()> work) {
    return callWithNode([work = std::move(work)](Node&) {
        // The check has to be here: the lambda around `work` is never empty, so the one in Call
        // cannot notice an empty `work`.
        if (work) work();
    });
}

TimedAction* callWithNode(std::function<void(Node&)> work) {
    return create<Call>(std::move(work));
}

TimedAction* show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

TimedAction* hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

TimedAction* place(Vec2 position) {
    return callWithNode([=](Node& node) { node.setPosition(position); });
}

TimedAction* removeSelf() {
    return callWithNode(&Node::removeFromParent);
}

}  // namespace engine::act
