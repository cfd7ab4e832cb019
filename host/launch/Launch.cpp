/*
 * Declares the command-line options that the programs share, and turns the parsed values into what
 * a game needs to run. addOptions ties each option to a field of Options, which must therefore
 * outlive the parsing. prepare comes after the parsing and goes through host configuration,
 * resources, data directory and lock in that order, ending at the first that fails.
 */
#include "host/launch/Launch.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Director.h"

namespace fs = std::filesystem;
using namespace engine;

namespace launch {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "720x1280" fills two fields and passes, "720x1280p" fills
    // three and "720" one. %5d reads at most five characters, so the numbers cannot overflow an
    // int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    // The smaller side is held to the lower limit and the larger to the upper one, which covers
    // both sides.
    if (!parsed || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Beside the program in the build tree; where the installation puts them, as seen from the program.
bool findResources() {
    std::error_code error;
    // On Linux this link names the running program, so the search does not depend on the working
    // directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // A program in /x/build/bin looks in /x/build/resources first, and that place wins if both
    // serve.
    const fs::path places[] = {programFolder.parent_path() / "resources",
                               (programFolder / PIPWICK_INSTALLED_RESOURCES).lexically_normal()};
    for (const fs::path& folder : places) {
        // An empty folder counts as none, so it does not hide the second place.
        if (fs::is_directory(folder, error) && !fs::is_empty(folder, error)) {
            files::setResourceRoot(folder);
            return true;
        }
    }
    log::error("the game's resources are neither in {} nor in {}; ./play.sh builds them", places[0].string(),
               places[1].string());
    return false;
}

bool useDataDirectory(const fs::path& folder) {
    if (folder.empty()) {
        log::error("there is no home directory to keep saves in; name a folder with --data-dir");
        return false;
    }
    if (const std::error_code error = files::setWritablePath(folder)) {
        log::error("cannot keep saves in {}: {}", folder.string(), error.message());
        return false;
    }
    // The saves in a folder that can only be read are still the player's: play on them, and leave them as they are.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        // Making a file in a folder takes both write and search permission, so lacking either
        // leads here. It is only a warning, and the game goes on.
        log::warning("the saves in {} cannot be changed ({}), so nothing of this game will be kept", folder.string(),
                     std::strerror(errno));
    }
    return true;
}

// A scene is a plain holder of one layer, which says more.
void logScene() {
    const Scene* scene = Director::get().getRunningScene();
    // An empty scene is logged under its own type.
    const Node* shown = scene->getChildren().empty() ? scene : scene->getChildren().front().get();
    log::debug("Scene {}", plainTypeName(typeid(*shown)));
}

}  // namespace

void addOptions(CLI::App& cli, Options& options) {
    cli.set_version_flag("--version", cli.get_name() + " " PIPWICK_VERSION);
    // parseSize runs during the parsing, so its ValidationError is reported like any other bad
    // option.
    cli.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.screen = parseSize(text); },
           "The screen to lay the game out for, in pixels")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", options.screen.width, options.screen.height));
    cli.add_option("--data-dir", options.dataDirectory, "Where the saves are kept")
        ->type_name("DIR")
        ->default_str(options.dataDirectory.string());
    cli.add_option("--host-config", options.hostConfigFile, "Remote settings and advertisements (see docs/online.md)")
        ->type_name("FILE");
    cli.add_flag("--verbose", options.verbose, "Log everything");
}

std::optional<Setting> prepare(const Options& options) {
    if (options.verbose) {
        // Comes first, so that the steps below can already log at debug level.
        log::setThreshold(log::Level::Debug);
        Director::get().afterSceneChange(logScene);
    }
    auto config = options.hostConfigFile.empty() ? HostConfig() : HostConfig::load(options.hostConfigFile);
    // The tests stop at the first failure, so the data directory is not touched when the
    // configuration or the resources are missing.
    if (!config || !findResources() || !useDataDirectory(options.dataDirectory)) return std::nullopt;

    auto lock = std::make_unique<DataDirectoryLock>(options.dataDirectory);
    if (!lock->refusal().empty()) {
        log::error("{}", lock->refusal());
        return std::nullopt;
    }
    // The lock moves into the result, so it is held until the caller lets go of the Setting.
    return Setting{std::move(*config), std::move(lock)};
}

}  // namespace launch
