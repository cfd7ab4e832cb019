// The world map's and the festival's pages, with their buildings and crops. docs/map-pages.md says how they are made.
#pragma once

#include "tools/content/Job.h"

namespace content {

// One job for each page; none where the content has no map.
std::vector<Job> planMapPages(const std::filesystem::path& root);

}  // namespace content
