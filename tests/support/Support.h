// What every test can rely on: the built resources on the search path, an empty writable directory of its own, no
// display or sound device, and failure if it logs a content error that it did not take.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Where the built resources lie.
std::filesystem::path resourceRoot();

// Writes a file that the engine then finds under `name`, as it would a resource. Gives its full path.
std::filesystem::path writeResource(std::string_view name, std::string_view bytes);

// The content errors since the last call. Taking them marks them as expected.
std::vector<std::string> takeContentErrors();

// All other log lines since the last call.
std::vector<std::string> takeLog();

}  // namespace test
