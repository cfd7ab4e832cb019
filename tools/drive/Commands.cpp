// The table of the driver's commands.
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "tools/drive/Bot.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Levels.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Reports.h"
#include "tools/drive/Samples.h"
#include "tools/drive/Script.h"

using namespace engine;

namespace drive {
namespace {

using Args = const Arguments&;

void playByBot(Driver& driver, Args) {
    const auto [won, shots, movesLeft] = autoplay(driver);
    driver.out() << fmt::format(R"({{"won":{},"shots":{},"movesLeft":{}}})", won, shots, movesLeft) << std::endl;
}

int patience(Args args) {
    return args.size() > 1 ? args.count(1) : Driver::kPatience;
}

void tap(Driver& driver, Args args) {
    args.size() == 2 ? driver.tap(args.point(0)) : driver.tap(driver.get(args[0]));
}

void expect(Driver& driver, Args args) {
    const std::optional<std::string> text = textOf(driver.get(args[0]));
    if (!text) throw Failure("{} is no label", args[0]);
    if (*text != args.text(1)) throw Failure("it shows \"{}\"", *text);
}

void check(Driver&, Args args) {
    const int value = playerValue(args[0]);
    if (value != args.integer(1)) throw Failure("it is {}", value);
}

// Opens every world level below N, as if the player had come so far.
void unlock(Driver&, Args args) {
    for (int level = 0; level < args.count(0); ++level) uiData::unlockMap(level);
}

void open(Driver& driver, Args args) {
    driver.runUntil([] { return !Director::get().isChangingScene(); });
    openSample(args[0]);
}

void show(Driver& driver, Args args) {
    const bool hasClip = args.size() % 2 == 0;
    showNodeFile(args[0], hasClip ? args[1] : "",
                 args.size() > 2 ? std::optional(args.point(args.size() - 2)) : std::nullopt);
    driver.runFrames(1);
}

void film(Driver& driver, Args args) {
    const int count = args.count(1);
    const int step = args.count(2);
    if (count == 0) throw Failure("a film needs a frame");
    Rect area{{}, Director::get().getVisibleSize()};
    if (args.size() > 3) area = {args.point(3), {args.point(5).x, args.point(5).y}};

    std::vector<Image> frames;
    for (int i = 0; i < count; ++i) {
        if (i > 0) driver.runFrames(step);
        frames.push_back(cropped(driver.camera().shoot(), area));
    }
    writePicture(tiled(frames), args[0]);
}

constexpr Command kCommands[] = {
    {"frames", "N", 1, "Runs N frames", [](Driver& driver, Args args) { driver.runFrames(args.count(0)); }},
    {"until", "PATH [N]", 2, "Runs until it is there, for N frames at most",
     [](Driver& driver, Args args) { driver.waitFor(args[0], patience(args)); }},
    {"gone", "PATH [N]", 2, "Runs until it is gone",
     [](Driver& driver, Args args) { driver.waitUntilGone(args[0], patience(args)); }},

    {"tap", "PATH | X Y", 2, "A real touch: whatever covers the spot takes it", tap},
    {"drag", "X1 Y1 X2 Y2", 4, "A real drag",
     [](Driver& driver, Args args) { driver.drag(args.point(0), args.point(2)); }},
    {"hold", "X Y", 2, "Puts a finger down, and leaves it there",
     [](Driver&, Args args) { InputDispatcher::get().touchBegan(args.point(0)); }},
    {"lift", "X Y", 2, "Lifts it there", [](Driver&, Args args) { InputDispatcher::get().touchEnded(args.point(0)); }},
    {"back", "", 0, "The back key", [](Driver& driver, Args) { driver.pressBack(); }},
    {"type", "TEXT", Command::kAnyNumber, "Types into the open text field",
     [](Driver& driver, Args args) { driver.type(args.text(0)); }},
    {"background", "SECONDS", 1, "Leaves the game for that long",
     [](Driver& driver, Args args) { driver.visitBackground(args.count(0)); }},
    {"monkey", "N", 1, "N frames of random input", [](Driver& driver, Args args) { runMonkey(driver, args.count(0)); }},

    {"expect", "PATH TEXT", Command::kAnyNumber, "Fails unless the label shows the text", expect},
    {"check", "NAME VALUE", 2, "Fails unless the player's state has that value", check},
    {"tree", "", 0, "Prints the visible nodes", [](Driver& driver, Args) { printTree(driver); }},
    {"calls", "", 0, "Prints the host calls since the last time; of a long run the newest, after how many went",
     [](Driver& driver, Args) { printCalls(driver); }},
    {"stats", "", 0, "Prints frame times and memory since the last time",
     [](Driver& driver, Args) { printStats(driver); }},
    {"shot", "FILE.png", 1, "Saves the screen",
     [](Driver& driver, Args args) { writePicture(driver.camera().shoot(), args[0]); }},
    {"film", "FILE.png N STEP [X Y W H]", 7, "Saves N shots, STEP frames apart, as one picture", film},

    {"save", "", 0, "Writes the save files", [](Driver&, Args) { uiRms::writeRMS(); }},
    {"set", "NAME VALUE", 2, "Changes a value of the player's state",
     [](Driver&, Args args) { playerValue(args[0]) = args.integer(1); }},
    {"unlock", "N", 1, "Opens the world's levels up to number N", unlock},
    {"won", "N", 1, "Gives the player the first N world levels won, and the lessons and crops that come with them",
     [](Driver&, Args args) { winLevelsBefore(args.count(0)); }},
    {"open", "CLASS", 1, "Opens that dialog over the running scene", open},
    {"level", "world|v1|festival|challenge N", 2, "Goes straight into level number N",
     [](Driver& driver, Args args) { enterLevel(driver, familyNamed(args[0]), args.count(1)); }},
    {"autoplay", "", 0, "The bot plays the running level until it is won or out of moves", playByBot},
    {"journey", "N", 1, "Plays on, through every dialog, until N more world levels are won",
     [](Driver& driver, Args args) { runJourney(driver, args.count(0)); }},
    {"show", "FILE.csb [CLIP] [X Y]", 4, "Shows a node file by itself, looping", show},
};

}  // namespace

std::span<const Command> commands() {
    return kCommands;
}

}  // namespace drive
