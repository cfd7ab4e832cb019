/*
 * Runs the built game as a separate process and judges it by its exit status and by what it
 * prints. expectRefusal is for starts that must fail, and reads the output to its end.
 * playUntilItSays is for starts that must succeed: it polls a log file until the awaited texts are
 * there, then sends SIGTERM and demands a normal end with status 0.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "engine/base/Files.h"
#include "shell/player/uiData.h"
#include "shell/save/DataDirectoryLock.h"
#include "shell/save/uiRms.h"
#include "tests/support/GameRun.h"
#include "tests/support/Mounts.h"
#include "tests/support/Support.h"

namespace fs = std::filesystem;

namespace {

void expectRefusal(const std::string& command, std::string_view reason) {
    SCOPED_TRACE(command);
    // The command is put after env, so it can begin with more -u options or with assignments as
    // well as with the program. Standard error is joined to the pipe, so complaints made there are
    // read too.
    FILE* program = popen(("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + command + " 2>&1").c_str(), "r");
    std::string said(4096, '\0');
    said.resize(std::fread(said.data(), 1, said.size(), program));
    const int status = pclose(program);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_THAT(said, testing::HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST(GameProgram, SaysInOneLineWhyItCannotStart) {
    const fs::path data = engine::files::writablePath();
    const std::string game = fmt::format("'{}'", PIPWICK_PROGRAM);

    expectRefusal(fmt::format("XDG_DATA_HOME='{}' {}", data.string(), game), "no display");
    EXPECT_TRUE(fs::is_directory(data / "pipwick"));

    expectRefusal("-u HOME -u XDG_DATA_HOME " + game, "--data-dir");
    // /dev/null is no directory, so nothing can be made beneath it, whoever runs the test.
    expectRefusal(game + " --data-dir /dev/null/saves", "cannot keep saves in /dev/null/saves");

    // Held until the end of the test, so the game finds the directory taken and has to name it.
    const DataDirectoryLock otherGame(data);
    expectRefusal(fmt::format("{} --data-dir '{}'", game, data.string()), data.string());

    fs::copy_file(PIPWICK_PROGRAM, data / "moved");
    expectRefusal(fmt::format("'{}'", (data / "moved").string()), "resources");
}

// A copy of the game whose resources lack one file: links to all the others.
fs::path installWithout(const fs::path& place, const fs::path& missing) {
    fs::create_directories(place / "bin");
    fs::copy_file(PIPWICK_PROGRAM, place / "bin/pipwick");
    fs::path from = test::resourceRoot();
    fs::path to = place / "resources";
    // With res/Scene_ui_logo.csb the first turn links everything but res, and the second makes a
    // real res and links everything in it but the file. A link to res itself would bring the file
    // back.
    for (const fs::path& step : missing) {
        fs::create_directory(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != step) fs::create_symlink(entry.path(), to / entry.path().filename());
        }
        from /= step;
        to /= step;
    }
    return place / "bin/pipwick";
}

size_t timesSaid(std::string_view log, std::string_view text) {
    size_t times = 0;
    // Moves on by one character and not by the length of the text, so overlapping finds count too:
    // "aa" is found twice in "aaa".
    for (size_t at = log.find(text); at != std::string_view::npos; at = log.find(text, at + 1)) ++times;
    return times;
}

// Plays the game off-screen until it has said all of `awaited`; then closes it, as the desktop does. Gives what it
// said.
std::string playUntilItSays(const std::string& command, const std::vector<std::string>& awaited) {
    // Not among the saves, which may be read-only.
    const fs::path log = fmt::format("{}pipwick-said-{}.log", testing::TempDir(), getpid());
    const pid_t game = fork();
    if (game == 0) {
        // exec lets env, and then the game, take the place of the shell, so the process id that
        // fork gave is the game's own and the signal below reaches it.
        const std::string line = fmt::format("exec env SDL_VIDEODRIVER=offscreen {} 2>'{}'", command, log.string());
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        // Reached only if the shell cannot be started; _exit skips the exit handlers that the
        // child has inherited from the test.
        _exit(127);
    }
    std::string said;
    int status = 0;
    const auto saidAll = [&] {
        return std::ranges::all_of(awaited, [&](const auto& text) { return said.find(text) != std::string::npos; });
    };
    // Also ends when the game stops by itself, as waitpid then gives its id and not 0; a game that
    // died early would otherwise be awaited forever.
    while (!saidAll() && waitpid(game, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        said = engine::files::read(log.string()).value_or("");
    }
    kill(game, SIGTERM);
    waitpid(game, &status, 0);
    // Read once more, for what was said after the last look and while closing.
    said = engine::files::read(log.string()).value_or("");
    fs::remove(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << said;
    return said;
}

TEST(GameProgram, PlaysOnWithoutWhatItLacksAndSaysSo) {
    const fs::path data = engine::files::writablePath();
    const std::string game = fmt::format("'{}'", PIPWICK_PROGRAM);
    const struct {
        std::string lacking;
        std::string command;
        std::string says;
        bool once;  // A content error is told each time that the file is asked for.
    } cases[] = {
        {"a sound device", "SDL_AUDIODRIVER=nothing " + game, "No sound device, so playing silent", true},
        {"a network", game + " --leaderboard http://127.0.0.1:1",
         "The leaderboards at http://127.0.0.1:1 cannot be reached", true},
        {"one file", fmt::format("'{}'", installWithout(data / "install", "res/Scene_ui_logo.csb").string()),
         "content error: node file Scene_ui_logo.csb is missing", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.lacking);
        // Each case has a directory of its own, so none starts from the saves of another. The name
        // has spaces and so needs the quotes below.
        const fs::path saves = data / each.lacking;
        const std::string said =
            playUntilItSays(fmt::format("{} --data-dir '{}'", each.command, saves.string()), {each.says});
        if (each.once) {
            EXPECT_EQ(timesSaid(said, each.says), 1) << said;
        }
    }
}

TEST(GameProgram, PlaysOnSavesThatCannotBeChangedAndLeavesThemAlone) {
    const fs::path saves = engine::files::writablePath();
    test::runGame([] {
        uiData::privacyShowCount = 1;  // so that it goes on to the map, which saves
        uiRms::writeRMS();
    });
    const auto bytesOf = [&](const char* name) { return engine::files::read((saves / name).string()); };
    const auto before = std::pair(bytesOf("pipwickd_db"), bytesOf("pipwickd_v2_db"));
    // Mounted only after the saves are written and their bytes taken, and kept until the test
    // ends, so the game runs wholly on the read-only directory.
    const test::Mount readOnly = test::Mount::readOnly(saves);
    if (readOnly.error()) GTEST_SKIP() << "cannot mount: " << readOnly.error().message();

    const std::vector<std::string> says = {"cannot be changed", "could not be saved"};
    const std::string said =
        playUntilItSays(fmt::format("'{}' --data-dir '{}'", PIPWICK_PROGRAM, saves.string()), says);
    for (const std::string& text : says) EXPECT_EQ(timesSaid(said, text), 1) << said;
    EXPECT_EQ(std::pair(bytesOf("pipwickd_db"), bytesOf("pipwickd_v2_db")), before);
}

}  // namespace
