// The game, launched and ready for the bot to try levels in, as a player who is past the tutorial.
#pragma once

#include "tools/drive/Bot.h"
#include "tools/drive/Levels.h"
#include "tools/levels/generator/Catalogue.h"

namespace levels {

struct Attempt : drive::Outcome {
    bool stuck = false;
    int stars = 0;
};

class Tester {
public:
    // The resource root and the writable path are set before. The latter is this tester's to fill.
    Tester();

    // Called in each child process: gives it files of its own.
    void moveIntoOwnFolder();
    // From now on the game loads this in place of the level's built file.
    void substitute(LevelId id, const std::string& file);

    // The same seed, in a fresh child, gives the same try. Stars take time to count, and are 0 unless asked for.
    Attempt attempt(drive::LevelFamily family, int number, uint32_t seed, bool countsStars);

    drive::Driver& driver() { return driver_; }

private:
    drive::Driver driver_;
};

drive::LevelFamily playedAs(Family family);

}  // namespace levels
