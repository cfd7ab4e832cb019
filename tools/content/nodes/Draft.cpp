/*
 * Builds a tree of nodes in the order of creation, then flattens it into the node array of the
 * finished file. The nodes live in a deque that grows only at its end, so references and child
 * pointers stay valid while more are added. Lookups go by interned name, either over all nodes or
 * below one of them. finish() moves the file out, so it has to be the last call.
 */
#include "tools/content/nodes/Draft.h"

#include "tools/content/nodes/Mistake.h"

namespace content::nodes {

DraftNode& Draft::add(DraftNode& parent, int maker) {
    // The root and the slots are entries of nodes_ too, so they count toward this limit.
    if (std::ssize(nodes_) >= format::kMaxNodes) throw Mistake("more than {} nodes in one file", format::kMaxNodes);
    if (parent.depth + 1 >= format::kMaxDepth) throw Mistake("nodes are nested {} deep", format::kMaxDepth);
    DraftNode& node = nodes_.emplace_back();
    node.maker = maker;
    node.depth = parent.depth + 1;
    parent.children.push_back(&node);
    return node;
}

DraftNode* Draft::firstSince(size_t size) {
    for (; size < nodes_.size(); ++size) {
        if (!nodes_[size].isSlot) return &nodes_[size];
    }
    return nullptr;
}

// Splits at the last slash and recurses on the left part: "A/B/C" finds "A", then "B" anywhere
// below it, then "C" below that. `maker` matters only for the first name.
DraftNode& Draft::find(std::string_view path, int maker) {
    const size_t slash = path.rfind('/');
    DraftNode* const node = slash == std::string_view::npos
                                ? latestNamed(path, maker)
                                : descendantNamed(find(path.substr(0, slash), maker), path.substr(slash + 1));
    if (!node) throw Mistake("no node '{}' above this line", path);
    return *node;
}

format::Text Draft::intern(const std::string& text) {
    // The index is the one that a new string would get. For a known string try_emplace ignores it
    // and keeps the old entry.
    const auto [entry, isNew] = texts_.try_emplace(text, static_cast<format::Text>(file_.strings.size()));
    if (isNew) file_.strings.push_back(text);
    return entry->second;
}

format::File Draft::finish() {
    flatten(root());
    return std::move(file_);
}

bool Draft::isNamed(const DraftNode& node, std::string_view name) const {
    return !name.empty() && file_.string(node.data.name) == name;
}

DraftNode* Draft::latestNamed(std::string_view name, int maker) {
    if (name == "root") return &root();
    DraftNode* latest = nullptr;
    // Runs from the newest node to the oldest, so the first match by `maker` wins at once, and
    // `latest` keeps the newest match of any other.
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (!isNamed(*node, name)) continue;
        if (node->maker == maker) return &*node;
        if (!latest) latest = &*node;
    }
    return latest;
}

DraftNode* Draft::descendantNamed(const DraftNode& node, std::string_view name) const {
    for (DraftNode* child : node.children) {
        if (isNamed(*child, name)) return child;
        if (DraftNode* found = descendantNamed(*child, name)) return found;
    }
    return nullptr;
}

// Gives the number of children that this adds to the node's parent.
int Draft::flatten(DraftNode& node) {
    node.index = static_cast<int>(file_.nodes.size());
    if (!node.isSlot) file_.nodes.push_back(node.data);
    int childCount = 0;
    // A slot passes its own children's count upward: a node with one plain child and a slot of two
    // gets 1 + 2 = 3.
    for (DraftNode* child : node.children) childCount += flatten(*child);
    if (node.isSlot) return childCount;
    // Goes through the index again, because the recursion appends to the array and may have moved
    // it.
    file_.nodes[node.index].childCount = childCount;
    return 1;
}

}  // namespace content::nodes
