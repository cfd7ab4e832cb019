/*
 * Has the bot try levels in one launched game, with every source of chance set from the level's
 * number and a seed. The constructor plays one level, so that children forked afterwards inherit
 * what it loaded. A child then moves into a folder of its own before it puts substitute level
 * files there and makes its attempts.
 */
#include "tools/levels/Tester.h"

#include <unistd.h>

#include <fstream>

#include "engine/base/Files.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/RandomSource.h"
#include "shell/player/uiData.h"

using namespace engine;

namespace levels {

namespace fs = std::filesystem;

Tester::Tester() {
    uiData::teachIndex = TeachStep::Switch + 1;
    // Loads, once for all the children, what every level needs.
    attempt(drive::LevelFamily::World, 3, 0, false);
}

void Tester::moveIntoOwnFolder() {
    const fs::path folder = files::writablePath() / std::to_string(getpid());
    if (const auto error = files::setWritablePath(folder)) throw fs::filesystem_error("cannot make", folder, error);
    // The old root must join the search paths before the root changes below, or files that are not
    // substituted would no longer be found.
    for (const char* below : {"", "res"}) files::addSearchPath(files::resourceRoot() / below);
    files::setResourceRoot(folder);
}

void Tester::substitute(LevelId id, const std::string& file) {
    const fs::path path = files::resourceRoot() / id.fileName();
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before an
    // attempt can load it.
    std::ofstream(path) << file;
}

Attempt Tester::attempt(drive::LevelFamily family, int number, uint32_t seed, bool countsStars) {
    // Seed and number fill separate halves of 64 bits, so no two pairs collide: seed 1 with level
    // 3 gives 4294967299.
    const auto runSeed = static_cast<uint32_t>(Random(uint64_t{seed} << 32 | static_cast<uint32_t>(number)).next());
    RandomSource::setRunSeed(runSeed);
    driver_.random() = Random(runSeed);
    driver_.takeFrameTimes();
    try {
        enterLevel(driver_, family, number);
        Attempt result{autoplay(driver_)};
        if (result.won && countsStars) result.stars = awaitStars(driver_);
        return result;
    } catch (const drive::Failure& failure) {
        fmt::print(stderr, "\nlevel {}, seed {}: {}\n", number, seed, failure.what());
        // A failure counts as a stuck attempt, neither won nor starred, and the caller can go on.
        return {{}, true};
    }
}

drive::LevelFamily playedAs(Family family) {
    return drive::familyNamed(infoOf(family).name);
}

}  // namespace levels
