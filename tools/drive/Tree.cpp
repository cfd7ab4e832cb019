/*
 * Turns slash-separated paths into nodes of the running scene, and nodes back into paths, text and
 * screen rectangles. Look-ups and listings share one recursive walk, which passes over a hidden or
 * fully transparent node along with everything below it. Going the other way, a path is built by
 * climbing parents, with the same class names that the search compares against. Only those class
 * names are kept between calls.
 */
#include "tools/drive/Tree.h"

#include <ranges>
#include <typeindex>

#include "engine/base/TypeName.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

using namespace engine;

namespace drive {
namespace {

// Stops at the first node of which `visit` says true.
bool walk(const Node& root, const std::function<bool(Node&)>& visit) {
    // The root itself is neither tested nor visited. Children are taken last to first, and each is
    // visited before its own children.
    return std::ranges::any_of(root.getChildren() | std::views::reverse, [&](Node* child) {
        return child->isVisible() && child->getOpacity() > 0 && (visit(*child) || walk(*child, visit));
    });
}

Node* findBelow(const Node& root, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* found = nullptr;
    walk(root, [&](Node& node) {
        if (node.getName() != name && classOf(node) != name) return false;
        // A match whose remainder is not found below it does not end the search. For "A/B" with
        // two nodes A, of which only the second holds a B, the first gives null, so the walk goes
        // on to the second.
        found = slash == std::string_view::npos ? &node : findBelow(node, path.substr(slash + 1));
        return found != nullptr;
    });
    return found;
}

}  // namespace

Node* findNode(std::string_view path) {
    const Scene* scene = Director::get().getRunningScene();
    return scene ? findBelow(*scene, path) : nullptr;
}

std::vector<Node*> visibleNodes(const Node& root) {
    std::vector<Node*> nodes;
    walk(root, [&](Node& node) {
        nodes.push_back(&node);
        return false;
    });
    return nodes;
}

std::vector<Node*> visibleNodes() {
    const Scene* scene = Director::get().getRunningScene();
    return scene ? visibleNodes(*scene) : std::vector<Node*>();
}

const std::string& classOf(const Node& node) {
    // References into an unordered_map outlive rehashing, so callers may keep the one returned.
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) name = plainTypeName(typeid(node));
    return name;
}

std::string pathOf(const Node& node) {
    // A name with a slash in it could not be found again.
    const bool hasUsableName = !node.getName().empty() && node.getName().find('/') == std::string::npos;
    const std::string& name = hasUsableName ? node.getName() : classOf(node);
    // A scroll view's inner container is passed over, here as in every look-up.
    const Node* parent = node.getParent();
    // Both giving the very same list of children marks the parent as such a container.
    if (parent && parent->getParent() && &parent->getParent()->getChildren() == &parent->getChildren()) {
        parent = parent->getParent();
    }
    // The scene has no parent and is left out, as findNode() already starts below it.
    return parent && parent->getParent() ? pathOf(*parent) + "/" + name : name;
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->getString();
    return std::nullopt;
}

Rect worldRectOf(const Node& node) {
    return node.getTransformToWorld().apply(Rect{{}, node.getContentSize()});
}

bool isInReach(const Node& node) {
    const Rect screen{{}, Director::get().getVisibleSize()};
    return node.getTransformToWorld().isInvertible() && screen.contains(worldRectOf(node).center());
}

}  // namespace drive
