/*
 * Checks that game time moves in fixed steps on any display, and that a window shuts down in
 * order. The clock tests feed chosen times to a FrameClock; the window test runs a Game that ends
 * itself from its first frame.
 */
#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/base/Post.h"
#include "engine/platform/FrameClock.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(FrameClock, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const int hertz : {30, 60, 75, 144}) {
        const FrameClock::Time start{};
        FrameClock clock(start);
        int steps = 0;
        for (int refresh = 0; refresh <= 10 * hertz; ++refresh) {
            steps += clock.takeDueSteps(start + std::chrono::nanoseconds(1s) * refresh / hertz);
        }
        // Ten seconds hold 600 steps, and the loop also asks at time zero, where one is already
        // due.
        EXPECT_EQ(steps, 601) << hertz;
    }
}

TEST(FrameClock, GivesUpTheTimeLostInAStall) {
    const FrameClock::Time start{};
    FrameClock clock(start);
    EXPECT_EQ(clock.takeDueSteps(start + 10s), FrameClock::kMaxCatchUp);
    // The rest of the ten seconds is dropped, not owed.
    EXPECT_EQ(clock.takeDueSteps(start + 10s), 0);
    EXPECT_EQ(clock.takeDueSteps(clock.nextStepTime()), 1);
}

struct Game : Application {
    bool applicationDidFinishLaunching() override {
        post(inFirstFrame);
        return true;
    }
    void applicationDidEnterBackground() override { ++saves; }
    void applicationWillEnterForeground() override { ADD_FAILURE() << "it never left"; }

    std::function<void()> inFirstFrame;
    int saves = 0;
};

TEST(Window, EveryWayOfEndingGoesToTheBackgroundFirst) {
    // Unhandled, these signals would end the test process, so runInWindow has to catch them before
    // the first frame.
    void (*const endings[])() = {requestQuit, [] { raise(SIGINT); }, [] { raise(SIGTERM); }, [] { raise(SIGHUP); }};
    for (const auto ending : endings) {
        Game game;
        game.inFirstFrame = ending;
        EXPECT_TRUE(runInWindow(game, {.screen = {180, 320}}));
        EXPECT_EQ(game.saves, 1);
    }
}

}  // namespace
