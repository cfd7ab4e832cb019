// The ready-made actions. Times are seconds.
//
//     coin->runAction(act::sequence(act::delay(0.15f),
//                                   act::ease(Ease::SineOut, act::moveTo(1.2f, purse)),
//                                   act::call([this] { pay(); }),
//                                   act::removeSelf()));
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::act {

// Moves that run on one node at the same time add up.
TimedAction* moveTo(float seconds, Vec2 position);
TimedAction* moveBy(float seconds, Vec2 offset);
// A cubic curve from where the node stands. The "By" form takes all three points relative to there.
TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
TimedAction* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
TimedAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
// A smooth curve from the first point through all the others, with equal time between each two. Tension 1 gives
// straight lines, and 0 the Catmull-Rom curve. The "By" forms take the points relative to where the node stands. Null
// without points.
TimedAction* splineTo(float seconds, std::vector<Vec2> points, float tension);
TimedAction* splineBy(float seconds, std::vector<Vec2> points, float tension);
TimedAction* catmullRomTo(float seconds, std::vector<Vec2> points);
TimedAction* catmullRomBy(float seconds, std::vector<Vec2> points);

TimedAction* scaleTo(float seconds, Vec2 scale);
TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleBy(float seconds, Vec2 factor);
TimedAction* scaleBy(float seconds, float factor);

// The shorter way round.
TimedAction* rotateTo(float seconds, float degrees);
TimedAction* rotateBy(float seconds, float degrees);
// From the present angle modulo 360, through as many whole turns as `degrees` holds.
TimedAction* spinTo(float seconds, float degrees);

// See Node for what these look like. The "To" turn takes the shorter way round each axis.
TimedAction* skewTo(float seconds, Vec2 degrees);
TimedAction* skewBy(float seconds, Vec2 degrees);
TimedAction* rotate3DTo(float seconds, Vec3 degrees);
TimedAction* rotate3DBy(float seconds, Vec3 degrees);
TimedAction* scale3DTo(float seconds, Vec3 scale);
TimedAction* scale3DBy(float seconds, Vec3 factor);

TimedAction* fadeTo(float seconds, uint8_t opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);
TimedAction* tintTo(float seconds, Color color);
// Leaves the node as visible as it found it.
TimedAction* blink(float seconds, int times);

TimedAction* delay(float seconds);
// Calls `show` every frame with the progress, for whatever has no action of its own.
TimedAction* tween(float seconds, std::function<void(float progress)> show);

// These take no time.
TimedAction* call(std::function<void()> work);
TimedAction* callWithNode(std::function<void(Node&)> work);
TimedAction* show();
TimedAction* hide();
TimedAction* place(Vec2 position);
// Removal stops the node's actions, so this goes last in a sequence.
TimedAction* removeSelf();

// Null members are left out.
TimedAction* sequence(const std::vector<TimedAction*>& steps);
TimedAction* together(const std::vector<TimedAction*>& members);
TimedAction* sequence(std::convertible_to<TimedAction*> auto... steps) {
    return sequence(std::vector<TimedAction*>{steps...});
}
TimedAction* together(std::convertible_to<TimedAction*> auto... members) {
    return together(std::vector<TimedAction*>{members...});
}

TimedAction* ease(Ease curve, TimedAction* action, float shape = 0);
TimedAction* repeat(TimedAction* action, int times);
Action* forever(TimedAction* action);

}  // namespace engine::act
