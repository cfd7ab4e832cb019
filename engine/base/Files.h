// Reading the game's resources by name, and writing the player's files safely. Names are case-sensitive.
// Paths are set on the engine thread, before other threads read anything.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::files {

// The folder that holds the shipped resources. It is searched first.
void setResourceRoot(const std::filesystem::path& root);
const std::filesystem::path& resourceRoot();

// Searches one more folder, behind the others. A relative one lies in the resource root.
void addSearchPath(const std::filesystem::path& folder);

// The name without a leading search path: "res/map/a.png" and "map/a.png" both give "map/a.png". Caches key on it.
std::string_view shortName(std::string_view name);

// Where the file lies, or "" when there is none. An absolute name is not searched for.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);

// The whole file. Logs nothing: only the caller knows whether the file is optional.
std::optional<std::string> read(std::string_view name);

// The folder for saves and settings. Setting it creates it.
std::error_code setWritablePath(const std::filesystem::path& folder);
const std::filesystem::path& writablePath();

// Replaces the file in one step, synced to the disk: whatever happens, it holds either its old bytes or all the new.
[[nodiscard]] std::error_code replace(const std::filesystem::path& file, std::string_view bytes);

// Removes what a replacement that was cut short, by a kill or a crash, left beside the file.
void removeUnfinished(const std::filesystem::path& file);

}  // namespace engine::files
