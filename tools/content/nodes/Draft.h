// The tree of a node file while it is being made. Lines further down may still change any node of it.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/timeline/NodeFormat.h"

namespace content::nodes {

namespace format = engine::nodefile;

struct DraftNode {
    format::NodeData data;
    std::vector<DraftNode*> children;
    int maker = 0;        // Which call of a prefab made it; 0 for none.
    bool isSlot = false;  // Not a node: its children take its place.
    int depth = 0;
    int index = 0;  // In the finished file.
};

class Draft {
public:
    Draft() : nodes_(1) {}

    DraftNode& root() { return nodes_.front(); }
    DraftNode& add(DraftNode& parent, int maker);
    size_t size() const { return nodes_.size(); }
    // The first node made since the draft had that size, or null.
    DraftNode* firstSince(size_t size);

    // The node that "root", "Name" or "Name/Descendant" means: the latest of `maker`'s own, else the latest of all.
    // Throws Mistake when there is none.
    DraftNode& find(std::string_view path, int maker);

    format::Text intern(const std::string& text);

    // A file with the strings and the nodes, each of which learns its index.
    format::File finish();

private:
    bool isNamed(const DraftNode& node, std::string_view name) const;
    DraftNode* latestNamed(std::string_view name, int maker);
    DraftNode* descendantNamed(const DraftNode& node, std::string_view name) const;
    int flatten(DraftNode& node);

    std::deque<DraftNode> nodes_;
    std::map<std::string, format::Text> texts_{{"", format::Text::None}};
    format::File file_;
};

}  // namespace content::nodes
