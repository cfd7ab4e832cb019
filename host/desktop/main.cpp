// The game on a desktop.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/platform/Links.h"
#include "engine/platform/Window.h"
#include "host/desktop/DesktopHost.h"
#include "host/launch/Launch.h"
#include "screens/AppDelegate.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Empty when the environment names no home.
fs::path defaultDataDirectory() {
    // A relative path counts as unset, so the default never depends on the directory the game is
    // started from.
    const auto absolutePathIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
    };
    // XDG_DATA_HOME=/data gives /data/pipwick; without it, HOME=/home/me gives
    // /home/me/.local/share/pipwick.
    if (const fs::path data = absolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "pipwick";
    if (const fs::path home = absolutePathIn("HOME"); !home.empty()) return home / ".local/share/pipwick";
    return {};
}

}  // namespace

// The handler is reached after the locals of the try block are destroyed, so an exception still
// runs the destructors of the game and its host.
int main(int argc, char** argv) try {
    launch::Options options{.dataDirectory = defaultDataDirectory()};
    std::string leaderboardUrl;

    CLI::App cli("Pipwick, a bubble shooter. The mouse is your finger, and Esc goes back.", "pipwick");
    launch::addOptions(cli, options);
    cli.add_option("--leaderboard", leaderboardUrl, "The leaderboard service; by default, one on this computer")
        ->type_name("URL");
    // The macro itself returns from main, on a mistake in the arguments and also after --help.
    CLI11_PARSE(cli, argc, argv);

    const auto setting = launch::prepare(options);
    if (!setting) return EXIT_FAILURE;

    // Made before the game and so destroyed after it: the game has its host to the end.
    DesktopHost host(
        {.config = setting->hostConfig, .leaderboardUrl = leaderboardUrl, .quit = requestQuit, .openLink = openLink});
    AppDelegate game;
    return runInWindow(game, {.title = PIPWICK_WINDOW_TITLE, .screen = options.screen, .icon = "res/icons/pipwick.png"})
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
