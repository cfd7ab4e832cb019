#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "engine/base/Files.h"
#include "shell/save/DataDirectoryLock.h"

namespace fs = std::filesystem;

namespace {

void expectRefusal(const std::string& command, std::string_view reason) {
    SCOPED_TRACE(command);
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
    expectRefusal(game + " --data-dir /dev/null/saves", "cannot keep saves in /dev/null/saves");

    const DataDirectoryLock otherGame(data);
    expectRefusal(fmt::format("{} --data-dir '{}'", game, data.string()), data.string());

    fs::copy_file(PIPWICK_PROGRAM, data / "moved");
    expectRefusal(fmt::format("'{}'", (data / "moved").string()), "resources");
}

}  // namespace
