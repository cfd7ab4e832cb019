// Makes the engine's nodes from their descriptions in a node file.
#pragma once

#include "engine/scene/Node.h"
#include "engine/timeline/NodeFormat.h"

namespace engine::nodefile {

// A node of the right class, with the properties that only its kind has. Nested files are the loader's business.
Node* makeNode(const NodeData& data, const File& file);

// The properties that every node has, but for its position.
void applyCommon(Node& node, const NodeData& data, const File& file);

}  // namespace engine::nodefile
