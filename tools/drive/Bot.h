// Plays a level by touches, as a good but human player would: it judges from what is on the screen, takes only shots
// that a finger can hit, sometimes slips, and uses no booster but those that the tutorial presses on it.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

struct Outcome {
    bool won = false;
    int shots = 0;
    int movesLeft = 0;
};

// Plays the running level, and returns at the win, ahead of bonus time, or once the last move has settled. Throws a
// Failure when the game stops taking shots.
Outcome autoplay(Driver& driver);

// After a win: waits for bonus time to end, and gives the stars earned.
int awaitStars(Driver& driver);

}  // namespace drive
