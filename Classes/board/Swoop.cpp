/*
 * Builds a single action that moves a node along a curve while it scales and rocks.
 */
#include "board/Swoop.h"

#include "shell/ui/Screen.h"

using namespace engine;

float swoopSeconds(Vec2 from, Vec2 to, float atLeast) {
    // Half the layout's width takes 0.4 s, unless atLeast is longer.
    return std::max(from.distanceTo(to) / kLayoutSize.width * 0.8f, atLeast);
}

TimedAction* swoop(Vec2 from, Vec2 to, float seconds, const SwoopStyle& style) {
    const float step = style.stepSeconds > 0 ? style.stepSeconds : seconds / 4;
    std::vector<TimedAction*> scaling, rocking;
    for (const float scale : style.scales) scaling.push_back(act::scaleTo(step, scale));
    // The swings add up to 0: a rock of 16 passes through 16, -16 and 16 degrees and ends at 0.
    for (const float swing : {1, -2, 2, -1}) rocking.push_back(act::rotateBy(step, swing * style.rock));

    const Vec2 dip = from + (from.x > kScreenCenter.x ? Vec2{100, -100} : Vec2{0, -400});
    return act::together(act::bezierTo(seconds, dip, to, to), act::sequence(scaling), act::sequence(rocking));
}
