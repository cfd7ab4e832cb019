// Plays on through the world as a player would: by touch, through every dialog and tutorial step.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

// Takes one turn in the running level, or lets some frames pass while it cannot.
using TakeTurn = std::function<void(Driver&)>;

// Returns on the map, once that many more levels are won and all that follows the last of them has played out.
// A lost level is tried again. Fails when the game stands still, or one level is lost time after time.
void runJourney(Driver& driver, int wins, const TakeTurn& takeTurn);

// From the map: plays through whatever it shows until it waits for the player, or offers a level.
void settleMap(Driver& driver);

}  // namespace drive
