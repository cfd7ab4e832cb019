// Samples to the bytes of an .mp3 or .ogg file, and back.
#pragma once

#include <filesystem>
#include <string>

#include "tools/content/sound/Synth.h"

namespace content::sound {

// Whether a name ends in one of the two.
bool isSoundFile(std::string_view name);

// The same samples always give the same bytes. Both throw on failure.
std::string encode(const Channels& channels, std::string_view name);
Channels decode(const std::filesystem::path& file);

}  // namespace content::sound
