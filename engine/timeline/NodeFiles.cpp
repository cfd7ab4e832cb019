/*
 * Builds a node tree from a parsed file, whose nodes lie in one flat, depth-first list.
 * instantiate() makes the root and addChildren() recurses by child counts, while a shared cursor
 * steps through the list; an instance node leads back into instantiate() with another file. One
 * Loader serves one tree, so its limits cover all the files nested there.
 */
#include "engine/timeline/NodeFiles.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/timeline/FileInstance.h"
#include "engine/timeline/NodeKinds.h"
#include "engine/timeline/Reader.h"
#include "engine/ui/PageView.h"

namespace engine {

using namespace nodefile;

namespace {

// The outermost file counts too: twelve may be open at once, and a thirteenth is refused.
constexpr size_t kMaxNesting = 12;

// Makes one tree, with the files that are nested in it.
class Loader {
public:
    // Null when the file cannot be used.
    FileInstance* instantiate(const File& file) {
        if (file.nodes.empty() || !mayOpen(file)) return nullptr;
        auto* const root = create<FileInstance>(file);
        applyCommon(*root, file.nodes.front(), file);
        root->setPosition(file.nodes.front().position);
        root->offerPart(*root, 0);

        // Open only while its children are made, so siblings may use the same file but a
        // descendant may not.
        open_.push_back(&file);
        Cursor cursor{file, *root};
        addChildren(*root, file.nodes.front().childCount, cursor);
        open_.pop_back();
        return root;
    }

private:
    struct Cursor {
        const File& file;
        FileInstance& root;
        int next = 1;
    };

    bool mayOpen(const File& file) {
        // Added up over the whole tree and not taken back, so many small files reach the limit as
        // surely as one large one.
        nodeCount_ += file.nodes.size();
        if (std::ranges::count(open_, &file) > 0) {
            log::contentError("node file {} is nested in itself", file.name);
        } else if (open_.size() >= kMaxNesting || nodeCount_ > kMaxNodes) {
            log::contentError("node file {} is nested too deeply or too often in {}", file.name, open_.front()->name);
        } else {
            return true;
        }
        return false;
    }

    void addChildren(Node& parent, int count, Cursor& cursor) {
        // A page view's children get no position from the file.
        const bool placesChildren = count > 0 && dynamic_cast<PageView*>(&parent);
        for (int i = 0; i < count; ++i) {
            // Taken before the recursion, which moves the cursor past this node's descendants. If
            // node 1 has one child, that child is 2 and the next sibling is 3.
            const int index = cursor.next++;
            const NodeData& data = cursor.file.nodes[index];
            Node& node = data.kind == Kind::Instance ? nested(data, cursor.file) : *makeNode(data, cursor.file);
            // On a nested root this is a second pass: what the outer file gives replaces the
            // root's own values, and the rest stays.
            applyCommon(node, data, cursor.file);
            parent.addChild(&node, data.zOrder);
            // Needs the parent, so it follows addChild(); so does the offer below, which records
            // the same origin.
            if (!placesChildren) node.setPosition(originOf(node) + data.position);
            cursor.root.offerPart(node, index);
            addChildren(node, data.childCount, cursor);
        }
    }

    Node& nested(const NodeData& data, const File& outer) {
        FileInstance* const instance = instantiate(load(outer.string(data.resource)));
        if (!instance) return *create<Node>();
        // Just noted here; the clip starts when the instance enters a scene.
        if (data.plays) instance->playByItself(outer.string(data.text));
        return *instance;
    }

    std::vector<const File*> open_;
    size_t nodeCount_ = 0;
};

}  // namespace

Node* loadNode(std::string_view name) {
    const File& file = load(name);
    Node* root = Loader().instantiate(file);
    if (!root) root = create<Node>();
    // So that a message about a missing child says which file lacks it.
    if (root->getName().empty()) root->setName(file.name);
    return root;
}

Timeline* loadTimeline(std::string_view file) {
    return create<Timeline>(load(file));
}

}  // namespace engine
