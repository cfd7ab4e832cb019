// Starting the game's state at a chosen time, and starting it again: the state is static and is loaded once, so every
// further run needs a process of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string_view>

#include "shell/player/uiData.h"
#include "shell/time/Clock.h"
#include "tests/support/Support.h"

namespace test {

inline constexpr std::string_view kMondayMorning = "2026-03-02T10:00:00";

inline void setClock(std::string_view localTime) {
    ASSERT_TRUE(Clock::simulate(localTime)) << localTime;
}

// Loads the player, in this process.
inline void launchAt(std::string_view localTime = kMondayMorning) {
    setClock(localTime);
    uiData::Ins();
}

// Runs `work` in a child process, which leaves nothing behind but its files. Its failures fail the test.
inline void inOwnProcess(const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        EXPECT_EQ(takeContentErrors(), std::vector<std::string>());
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the child process failed";
}

// One run of the game, which ends without saving unless `play` does. The test itself must not have loaded the player.
inline void runGameAt(std::string_view localTime, const std::function<void()>& play) {
    inOwnProcess([&] {
        launchAt(localTime);
        play();
    });
}

inline void runGame(const std::function<void()>& play) {
    runGameAt(kMondayMorning, play);
}

}  // namespace test
