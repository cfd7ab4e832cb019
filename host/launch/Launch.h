// What every program that runs the game does first: the options that they share, and the folders that the game needs.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/Geometry.h"
#include "host/config/HostConfig.h"
#include "shell/save/DataDirectoryLock.h"

namespace CLI {
class App;
}

namespace launch {

struct Options {
    engine::Size screen{720, 1280};
    std::filesystem::path dataDirectory;
    std::filesystem::path hostConfigFile;
    bool verbose = false;
};

// --size, --data-dir, --host-config, --verbose (which also logs "Scene NAME" for each new scene) and --version. What
// `options` holds are the defaults.
void addOptions(CLI::App& cli, Options& options);

// Keep it for as long as the game runs.
struct Setting {
    HostConfig hostConfig;
    std::unique_ptr<DataDirectoryLock> lock;
};

// Finds the resources beside the program, and takes the data directory. Nothing, with the reason logged in one line,
// when the game cannot start.
std::optional<Setting> prepare(const Options& options);

}  // namespace launch
