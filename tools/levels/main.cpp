// pipwick-levels: lets the bot prove and tune the levels, and shows their boards.
#include <CLI/CLI.hpp>
#include <sstream>

#include "board/level/LevelManager.h"
#include "host/launch/Launch.h"
#include "play/GamePlayLayer.h"
#include "tools/drive/TemporaryDirectory.h"
#include "tools/levels/Tuner.h"
#include "tools/levels/Workers.h"
#include "tools/levels/generator/Drawings.h"

using namespace levels;

namespace {

// Holds the options that the command line fills in, with the defaults for those left out. played()
// gives the family that the bot enters, while family() gives the one whose boards and level
// numbers apply; for v1 that is World.
struct Request {
    std::string familyName = "world";
    std::string levelList;
    int tries = 5;
    uint32_t seed = 1;
    std::string picture;

    drive::LevelFamily played() const { return drive::familyNamed(familyName); }
    // The second world set has the world's boards.
    Family family() const {
        // Any name other than v1 must be listed in kFamilies, since the found entry is read
        // straight away.
        return familyName == "v1" ? Family::World : std::ranges::find(kFamilies, familyName, &FamilyInfo::name)->family;
    }
    std::vector<LevelId> ids() const;
};

// "3,10-20"; all of the family when the list is empty.
std::vector<LevelId> Request::ids() const {
    const int count = infoOf(family()).count;
    std::vector<LevelId> found;
    std::istringstream list(levelList.empty() ? fmt::format("1-{}", count) : levelList);
    for (std::string range; std::getline(list, range, ',');) {
        const int first = std::atoi(range.c_str());
        // Without a dash, find gives npos, and npos + 1 wraps round to 0, so the same number is
        // read again: "7" means 7 to 7. In "10-20" the second number is read from offset 3.
        const int last = std::atoi(range.c_str() + (range.find('-') + 1));
        // atoi gives 0 for text that does not begin with a number, so such an entry is turned down
        // here as well. Ranges stay in the order given, repeats included.
        if (first < 1 || last < first || last > count) throw drive::Failure("{} is not within 1-{}", range, count);
        for (int number = first; number <= last; ++number) found.push_back({family(), number});
    }
    return found;
}

struct Record {
    int mode = 0;
    int moves = 0;
    int wins = 0;
    int bestStars = 0;
    int stuck = 0;
};

// Plays the built files. False unless every level was won and no try got stuck.
bool verify(Tester& tester, const Request& request) {
    const std::vector<LevelId> ids = request.ids();
    const auto records = runJobs<Record>(ids.size(), [&](size_t index) {
        tester.moveIntoOwnFolder();
        Record record;
        for (int i = 0; i < request.tries; ++i) {
            // Each request seed gets its own block of tries: with 5 tries, seed 1 plays 5 to 9 and
            // seed 2 plays 10 to 14. The sum is done in 64 bits so that a large seed does not
            // overflow, and the remainder keeps the result below kFirstTuningSeed.
            const auto seed = static_cast<uint32_t>((uint64_t{request.seed} * request.tries + i) % kFirstTuningSeed);
            // The last argument turns false once an earlier try has earned three stars.
            const Attempt attempt = tester.attempt(request.played(), ids[index].number, seed, record.bestStars < 3);
            record.wins += attempt.won;
            record.stuck += attempt.stuck;
            record.bestStars = std::max(record.bestStars, attempt.stars);
        }
        // This is read after the tries, when a level has been entered. If there is no current
        // level, mode and moves stay 0.
        if (const auto level = LevelManager::getInstance()->getCurrentLevel()) {
            record.mode = static_cast<int>(level->mode);
            record.moves = level->moveCount;
        }
        return record;
    });

    bool isSound = true;
    for (size_t i = 0; i < ids.size(); ++i) {
        // A job that brought back no record counts as stuck in every try with no wins, so its
        // level fails.
        const auto [mode, moves, wins, bestStars, stuck] = records[i].value_or(Record{.stuck = request.tries});
        // Doubled braces print as single ones, which makes each line a JSON object. Printing waits
        // for all the jobs, so the lines follow the order of the ids.
        fmt::print(R"({{"level":{},"mode":{},"moves":{},"tries":{},"wins":{},"bestStars":{},"stuck":{}}})"
                   "\n",
                   ids[i].number, mode, moves, request.tries, wins, bestStars, stuck);
        // The loop goes on after a failure, so that every level gets its line.
        isSound &= wins > 0 && stuck == 0;
    }
    return isSound;
}

// Tunes the levels in jobs, then enters the results in the catalogue and saves the table once. A
// level without a result keeps its old entry and makes the command fail, but the new entries of
// the others are saved all the same.
bool tuneTable(Tester& tester, const Request& request) {
    Catalogue catalogue(PIPWICK_LEVEL_SOURCES);
    const std::vector<LevelId> ids = request.ids();
    const auto tunings = runJobs<Tuning>(ids.size(), [&](size_t index) {
        tester.moveIntoOwnFolder();
        return tune(tester, catalogue, ids[index], request.tries);
    });
    for (size_t i = 0; i < ids.size(); ++i) {
        if (const auto& tuning = tunings[i]) {
            catalogue.setTuning(ids[i], *tuning);
        } else {
            fmt::print(stderr, "{} is left as it was\n", ids[i].fileName());
        }
    }
    catalogue.saveTable();
    return std::ranges::all_of(tunings, [](const auto& tuning) { return tuning.has_value(); });
}

// Each board as the player first sees it, from the sources as they stand.
bool makeSheet(Tester& tester, const Request& request) {
    constexpr engine::Rect kField{{0, 380}, {720, 760}};
    const Catalogue catalogue(PIPWICK_LEVEL_SOURCES);
    drive::Driver& driver = tester.driver();
    tester.moveIntoOwnFolder();
    std::vector<engine::Image> boards;
    for (const LevelId id : request.ids()) {
        // In the place of a festival level, over which no tutorial card opens.
        tester.substitute({Family::Festival, 1}, catalogue.layout(id).json(catalogue.tuning(id).moves, false));
        // Whatever family was asked for, the level entered is Festival 1, because the board has
        // just been substituted there. Entering before the substitution would show the wrong
        // board.
        const GamePlayLayer& play = enterLevel(driver, drive::LevelFamily::Festival, 1);
        // The picture is taken only once a shot is possible, and before any is fired.
        driver.runUntil([&] { return play.canShoot(); });
        boards.push_back(drive::cropped(driver.camera().shoot(), kField));
    }
    drive::writePicture(drive::tiled(boards), request.picture);
    return true;
}

// Reads only the level sources, so main calls it without withGame and no game is launched.
bool show(const Request& request) {
    const Catalogue catalogue(PIPWICK_LEVEL_SOURCES);
    for (const LevelId id : request.ids()) {
        const Layout layout = catalogue.layout(id);
        fmt::print("# {}: {}, {} moves\n{}\n", id.number, layout.shape, catalogue.tuning(id).moves, draw(layout.grid));
    }
    return true;
}

// Launches the game on a temporary data directory and runs the command in it. Locals are destroyed
// in reverse order, so the tester goes first, then the setting, and the directory last, when
// nothing here uses it any more. If the launch cannot be prepared, the command does not run and
// the result is false.
bool withGame(bool (*command)(Tester&, const Request&), const Request& request) {
    const drive::TemporaryDirectory scratch;
    launch::Options options;
    options.dataDirectory = scratch.path();
    const auto setting = launch::prepare(options);
    if (!setting) return false;
    Tester tester;
    return command(tester, request);
}

}  // namespace

// The try block spans the whole function, so a bad level range or another standard exception from
// a command ends as one line on stderr and a failing exit code.
int main(int argc, char** argv) try {
    Request request;
    CLI::App cli("Proves, tunes and shows Pipwick's levels. See docs/levels.md.", "pipwick-levels");
    // Exactly one subcommand must be given. That lets all of them share one Request, and lets
    // `show` be the case that remains when the other three were not chosen.
    cli.require_subcommand(1);
    const auto addCommand = [&](const char* name, const char* summary) {
        CLI::App* command = cli.add_subcommand(name, summary);
        command->add_option("--family", request.familyName)
            ->check(CLI::IsMember({"world", "v1", "festival", "challenge"}))
            ->capture_default_str();
        command->add_option("--levels", request.levelList, "Such as 3,10-20; by default all");
        return command;
    };
    CLI::App* verifying =
        addCommand("verify", "The bot plays each built level; fails if one is never won or gets stuck");
    CLI::App* tuning = addCommand("tune", "Rewrites the levels' entries in content/levels/tuning.txt");
    CLI::App* sheet = addCommand("sheet", "Saves a contact sheet of the boards");
    addCommand("show", "Prints the boards as text drawings");
    // At least one try is required, so a level without a record in verify has a stuck count above
    // 0.
    for (CLI::App* command : {verifying, tuning}) {
        command->add_option("--tries", request.tries, "Of each level")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
    }
    verifying->add_option("--seed", request.seed, "The same seed gives the same tries")->capture_default_str();
    sheet->add_option("FILE", request.picture, "A .png")->required();
    // On a parse error or a request for help, this macro prints the message and returns from main,
    // so no command runs.
    CLI11_PARSE(cli, argc, argv);

    // A subcommand converts to true when it was the one parsed.
    const bool succeeded = *verifying ? withGame(verify, request)
                           : *tuning  ? withGame(tuneTable, request)
                           : *sheet   ? withGame(makeSheet, request)
                                      : show(request);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
