// The level files, and the tables that list their modes and difficulties. docs/levels.md tells how they are made.
#pragma once

#include "tools/content/Job.h"

namespace content {

std::vector<Job> planLevels(const std::filesystem::path& root);

}  // namespace content
