/*
 * Plans two jobs that write the level files and their tables. Each job opens its own catalogue
 * when it runs, asks it for the layout and tuning of one level after another, and emits a file for
 * each. The tables grow as text in the same loop and are emitted after it, when they are complete.
 */
#include "tools/content/levels/LevelJobs.h"

#include <fmt/format.h>

#include "tools/levels/generator/Catalogue.h"

namespace content {
namespace {

using namespace levels;

// The second set of world levels has the same boards, and so many more moves.
constexpr int kSecondSetBonus = 5;
// The game's list of hard levels holds no higher number.
constexpr int kLastListedLevel = 2000;

// Each world level is emitted twice from one layout, the second time with more moves: 20 become
// 25.
void emitWorld(const Catalogue& catalogue, const Emit& emit) {
    std::string modes = R"([["level","mode"])";
    std::string hardLevels;
    for (int number = 1; number <= infoOf(Family::World).count; ++number) {
        const LevelId id{Family::World, number};
        const Layout layout = catalogue.layout(id);
        const int moves = catalogue.tuning(id).moves;
        const bool isHard = catalogue.tuning(id).grade == Grade::Hard;
        emit(id.fileName(), layout.json(moves, isHard));
        emit(fmt::format("map/Level_v1/level_{}.json", number), layout.json(moves + kSecondSetBonus, isHard));
        // The table is a list of rows whose first holds the column names, so each later row starts
        // with a comma.
        modes += fmt::format(",\n[{},{}]", number, static_cast<int>(layout.mode));
        // Each number is followed by a slash: hard levels 7 and 12 give "7/12/".
        if (isHard && number <= kLastListedLevel) hardLevels += fmt::format("{}/", number);
    }
    emit("map/level_mode.json", modes + "]\n");
    emit("map/hardlevel.txt", fmt::format("{{\"hard_mode\":\"{}\"}}\n", hardLevels));
}

void emitSideLevels(const Catalogue& catalogue, const Emit& emit) {
    std::string grades = R"([["level","difficulty"])";
    for (const Family family : {Family::Festival, Family::Challenge}) {
        for (int number = 1; number <= infoOf(family).count; ++number) {
            const LevelId id{family, number};
            const Tuning tuning = catalogue.tuning(id);
            emit(id.fileName(), catalogue.layout(id).json(tuning.moves, tuning.grade == Grade::Hard));
            // Festival levels are emitted too, but only challenge levels are listed in the table.
            if (family == Family::Challenge)
                grades += fmt::format(",\n[{},{}]", number, static_cast<int>(tuning.grade));
        }
    }
    emit("data/DataChallenge.json", grades + "]\n");
}

}  // namespace

std::vector<Job> planLevels(const std::filesystem::path& root) {
    const std::filesystem::path folder = root / "levels";
    const auto job = [&](std::string name, auto emitAll) {
        // The job runs after planLevels has returned, so the inner function must hold copies of
        // the folder and of the emitter.
        return Job{std::move(name), Catalogue::sources(folder),
                   [=](const Emit& emit) { emitAll(Catalogue(folder), emit); }};
    };
    return {job("world levels", emitWorld), job("festival and challenge levels", emitSideLevels)};
}

}  // namespace content
