// The list of every kind of content.
#pragma once

#include "tools/content/Job.h"

namespace content {

// All the jobs for the sources below `root`, the content folder.
std::vector<Job> planAll(const std::filesystem::path& root);

}  // namespace content
