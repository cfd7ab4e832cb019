// Node files (".csb"): a tree of nodes, and a timeline that animates it. docs/node-files.md describes their sources.
// Each file is parsed once.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/timeline/Timeline.h"

namespace engine {

// A new instance of the file's tree. Never null: a missing or damaged file is a content error, and gives an empty node.
Node* loadNode(std::string_view file);

// A new timeline, which does nothing until it is run on an instance of the file and told to play. Never null: that of
// a missing or damaged file completes at once, whatever it is asked to play.
Timeline* loadTimeline(std::string_view file);

}  // namespace engine
