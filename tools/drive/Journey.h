// Plays on through the world as a player would: by touch, through every dialog and tutorial step.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

// Returns once that many more levels are won, and the map offers a level or waits for the player. With no wins to
// get, it only plays through what comes before that. A lost level is tried again. Fails when the game leads nowhere,
// or one level is lost time after time. On the challenge map it plays for three stars, and returns early
// once the page has them all.
void runJourney(Driver& driver, int wins);

}  // namespace drive
