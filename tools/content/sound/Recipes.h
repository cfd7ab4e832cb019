// Reads sound recipes into scores. docs/sound.md describes the format.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/content/sound/Score.h"

namespace content::sound {

// The scores by name. A file may use what those before it define. Throws SourceError.
std::map<std::string, Score> readRecipes(const std::vector<std::filesystem::path>& files);

}  // namespace content::sound
