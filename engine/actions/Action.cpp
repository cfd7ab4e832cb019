/*
 * Turns frame times into progress; the end is tested first, so a zero duration finishes before the
 * division.
 */
#include "engine/actions/Action.h"

namespace engine {

TimedAction::TimedAction(float seconds) : duration_(seconds > 0 ? seconds : 0) {}

bool TimedAction::step(float dt) {
    elapsed_ += dt;
    if (hasReached(elapsed_, duration_)) {
        finish();
        return true;
    }
    apply(static_cast<float>(elapsed_ / duration_));
    return false;
}

}  // namespace engine
