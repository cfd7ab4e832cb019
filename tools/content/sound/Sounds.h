// Effects and music, synthesised from the recipes in content/sounds. docs/sound.md describes them.
#pragma once

#include "tools/content/Job.h"

namespace content {

std::vector<Job> planSounds(const std::filesystem::path& root);

}  // namespace content
