// Resources that are copied as they stand.
#pragma once

#include "tools/content/Job.h"

namespace content {

// Everything below content/files, under its path there.
std::vector<Job> planFiles(const std::filesystem::path& root);

// The game's typefaces, from where CMake found them installed, and "fonts.txt", which names them in the order in
// which they are tried for each character.
std::vector<Job> planFonts(const std::filesystem::path& root);

}  // namespace content
