// The kinds of node, and the properties that each takes.
#pragma once

#include <span>

#include "tools/content/nodes/Draft.h"
#include "tools/content/nodes/Value.h"

namespace content::nodes {

std::optional<format::Kind> findKind(std::string_view word);
std::string_view kindName(format::Kind kind);

// Whether the word alone sets a property, as "hidden" does.
bool isFlag(std::string_view word);

// Applies `key=value` arguments and flags. This and the next throw Mistake.
void setProperties(Draft& draft, format::NodeData& node, std::span<const Argument> arguments);

// The same for a node's own line, where the kind's main properties need no keys.
void describeNode(Draft& draft, format::NodeData& node, std::vector<Argument> arguments);

}  // namespace content::nodes
