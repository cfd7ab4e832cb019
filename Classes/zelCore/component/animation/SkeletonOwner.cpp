/*
 * Forwards slot operations to the skeleton node and puts up with there being none. Adding a child
 * may create the slot's container, while listing and removing children only look for one that
 * exists.
 */
#include "zelCore/component/animation/SkeletonOwner.h"

using namespace engine;

namespace cc {
namespace {

void takeOff(Node& node, bool cleanup) {
    cleanup ? node.removeFromParent() : node.detach();
}

}  // namespace

void SkeletonOwner::adoptSkeleton(Node& owner, std::shared_ptr<const skeleton::SkeletonData> data) {
    // The old skeleton leaves with its slot containers, so nodes placed on its slots do not move
    // to the new one.
    if (skeleton_) skeleton_->removeFromParent();
    skeleton_ = create<SkeletonAnimation>(std::move(data));
    owner.addChild(skeleton_);
}

void SkeletonOwner::breakTrack(int track) {
    if (TrackEntry* entry = skeleton_ ? skeleton_->getState().getCurrent(track) : nullptr) entry->loop = false;
}

bool SkeletonOwner::addSlotChild(std::string_view slotName, Node* node) {
    Node* container = node && skeleton_ ? skeleton_->getSlotNode(slotName) : nullptr;
    if (container) container->addChild(node);
    return container != nullptr;
}

Node* SkeletonOwner::getSlotChild(std::string_view slotName) {
    // This lookup creates the slot's container when it is missing, unlike `getSlotChildren`.
    const Node* container = skeleton_ ? skeleton_->getSlotNode(slotName) : nullptr;
    return container && !container->getChildren().empty() ? container->getChildren().front().get() : nullptr;
}

std::vector<RefPtr<Node>> SkeletonOwner::getSlotChildren(std::string_view slotName) const {
    const Node* container = skeleton_ ? skeleton_->findSlotNode(slotName) : nullptr;
    return container ? container->getChildren() : std::vector<RefPtr<Node>>();
}

RefPtr<Node> SkeletonOwner::shiftSlotChild(std::string_view slotName, bool cleanup) {
    // The list is a copy that holds references, so the first child is still alive when it is
    // returned after being taken off.
    const auto children = getSlotChildren(slotName);
    if (children.empty()) return nullptr;
    takeOff(*children.front(), cleanup);
    return children.front();
}

void SkeletonOwner::removeSlotAllChildren(std::string_view slotName, bool cleanup) {
    // Runs over a copy, because taking a child off changes the container's own list.
    for (const auto& child : getSlotChildren(slotName)) takeOff(*child, cleanup);
}

}  // namespace cc
