// Finds and describes the nodes that are on the screen.
//
// A path is names joined by "/", each a class name or a node name, each searched depth-first among the visible nodes
// below the one before, front-most first: "LayerPrivacy/Button_0".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace drive {

// In the running scene. Null when there is none.
engine::Node* findNode(std::string_view path);

// The visible nodes below `root`, or in the running scene: parents before their children, front-most first.
std::vector<engine::Node*> visibleNodes(const engine::Node& root);
std::vector<engine::Node*> visibleNodes();

// Without its namespace.
const std::string& classOf(const engine::Node& node);
std::string pathOf(const engine::Node& node);
// Nothing for a node that is neither a label nor a text field.
std::optional<std::string> textOf(const engine::Node& node);
engine::Rect worldRectOf(const engine::Node& node);
// Whether the node's centre is on the screen, and not shrunk to nothing.
bool isInReach(const engine::Node& node);

}  // namespace drive
