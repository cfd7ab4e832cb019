// Reads compiled node files, trusting none of their bytes.
#pragma once

#include "engine/timeline/NodeFormat.h"

namespace engine::nodefile {

// Empty unless the bytes are one whole file in which every index, count and number is in range.
std::optional<File> decode(std::string_view bytes);

// Read once, and kept for good. One that is missing or damaged has no nodes, and is a content error every time.
const File& load(std::string_view name);

}  // namespace engine::nodefile
