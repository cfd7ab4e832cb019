// What every planner needs: finding and reading sources, and spreading work over the cores.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The files below `folder`, sorted; only those ending in `extension` (".svg") if one is given. A missing folder is
// empty.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view extension = {});

// Both throw on failure. Writing makes the folders on the way.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// "res/a.png" and "a.png" are the same resource; this gives the latter.
std::string_view shortName(std::string_view name);

// Calls body(0) to body(count - 1) on all cores. If any throw, the exception of the lowest index is rethrown at the
// end.
void parallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace content
