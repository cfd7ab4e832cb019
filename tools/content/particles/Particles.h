// Particle descriptions, from the short sources in content/particles. docs/particles.md describes the format.
#pragma once

#include "tools/content/Job.h"

namespace content {

std::vector<Job> planParticles(const std::filesystem::path& root);

}  // namespace content
