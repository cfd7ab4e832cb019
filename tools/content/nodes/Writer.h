// Turns a finished node file into the bytes that the engine reads.
#pragma once

#include "engine/timeline/NodeFormat.h"

namespace content::nodes {

std::string encode(engine::nodefile::File file);

}  // namespace content::nodes
