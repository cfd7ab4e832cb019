/*
 * Passes touches, keys and wheel turns to the nodes of the running scene, front to back. A touch
 * is offered to listeners once, when it begins; those that accept it become claims, and only they
 * hear of its moves and its end. Handlers may change the scene or start another touch, so the
 * loops that call them run over their own lists and check each node again just before its turn.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/base/Lasting.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

bool isAtOrBelow(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->getParent();
    return node;
}

}  // namespace

InputDispatcher& InputDispatcher::get() {
    return lasting<InputDispatcher>();
}

void InputDispatcher::collect(Node& node, bool (*wanted)(const Node&), std::vector<RefPtr<Node>>& out) {
    // Relies on children_ being sorted by z order. Children at 0 and above lie in front of their
    // parent, the rest behind: with z of -1, 0 and 2 the order is 2, 0, the node, -1.
    auto child = node.children_.rbegin();
    for (; child != node.children_.rend() && (*child)->getZOrder() >= 0; ++child) collect(**child, wanted, out);
    if (wanted(node)) out.emplace_back(&node);
    for (; child != node.children_.rend(); ++child) collect(**child, wanted, out);
}

std::vector<RefPtr<Node>> InputDispatcher::frontToBack(bool (*wanted)(const Node&)) {
    std::vector<RefPtr<Node>> nodes;
    const Director& director = Director::get();
    // Empty while scenes change, so neither scene gets new input then.
    if (director.getRunningScene() && !director.isChangingScene()) collect(*director.getRunningScene(), wanted, nodes);
    return nodes;
}

void InputDispatcher::touchBegan(Vec2 point) {
    // A touch that is still going on is cancelled first, so that its claims are not left waiting
    // for an end.
    touchCancelled();
    touch_ = {point, point, point};
    for (const auto& node : frontToBack([](const Node& node) { return node.touchListener_ != nullptr; })) {
        const auto listener = node->touchListener_;
        // An earlier listener in this loop may have removed this one, or stopped or paused its
        // node.
        if (!listener || !listener->began || !node->isRunning() || node->listenersPaused_) continue;
        if (const auto began = listener->began; !began(touch_)) continue;
        claims_.push_back({node, listener});
        // Swallows only what it accepted; a listener that declines lets the touch through to the
        // nodes behind.
        if (listener->swallows) break;
    }
}

void InputDispatcher::touchMoved(Vec2 point) {
    if (Director::get().isChangingScene()) return touchCancelled();
    moveTo(point);
    // Works on a copy, because a handler may cause claims_ to be emptied during the loop.
    tell(std::vector(claims_), &TouchListener::moved);
}

void InputDispatcher::touchEnded(Vec2 point) {
    if (Director::get().isChangingScene()) return touchCancelled();
    moveTo(point);
    // Empties claims_ before any handler runs, so a touch begun or cancelled by one does not tell
    // these claims again.
    tell(std::exchange(claims_, {}), &TouchListener::ended);
}

void InputDispatcher::touchCancelled() {
    tell(std::exchange(claims_, {}), &TouchListener::cancelled);
}

void InputDispatcher::moveTo(Vec2 point) {
    touch_.previous = std::exchange(touch_.location, point);
}

void InputDispatcher::tell(const std::vector<Claim>& claims, Handler handler) {
    for (const Claim& claim : claims) {
        if (!claim.isLive()) continue;
        if (const auto call = (*claim.listener).*handler) call(touch_);
    }
}

void InputDispatcher::keyReleased(Key key) {
    if (textTarget_) {
        // While text is being edited no listener hears a key; Back ends the editing.
        if (key == Key::Back) textTarget_->endEditing();
        return;
    }
    keySwallowed_ = false;
    for (const auto& node : frontToBack([](const Node& node) { return node.keyListener_ != nullptr; })) {
        const auto listener = node->keyListener_;
        if (listener && node->isRunning() && !node->listenersPaused_) (*listener)(key);
        if (keySwallowed_) return;
    }
}

void InputDispatcher::wheelTurned(Vec2 point, float notches) {
    // Swallowing nodes under the point that lie in front of the target still to be found.
    std::vector<const Node*> covers;
    const auto matters = [](const Node& node) {
        return node.touchListener_ || dynamic_cast<const WheelTarget*>(&node);
    };
    for (const auto& node : frontToBack(matters)) {
        if (node->listenersPaused_ || !node->isShown() || !node->hitTest(point)) continue;
        if (auto* target = dynamic_cast<WheelTarget*>(node.get())) {
            // Covers inside the target do not block it: a button in a list lets the list scroll,
            // but a panel lying over the list does not. Either way the search ends at this first
            // target.
            if (std::ranges::all_of(covers, [&](const Node* cover) { return isAtOrBelow(cover, *node); })) {
                target->onWheel(notches);
            }
            return;
        }
        // A node that is no WheelTarget was listed for its touch listener, so the pointer is set.
        if (node->touchListener_->swallows) covers.push_back(node);
    }
}

void InputDispatcher::pauseEventListenersForTarget(Node& target, bool recursive) {
    setListenersPaused(target, true, recursive);
}

void InputDispatcher::resumeEventListenersForTarget(Node& target, bool recursive) {
    setListenersPaused(target, false, recursive);
}

void InputDispatcher::setListenersPaused(Node& target, bool paused, bool recursive) {
    // A flag, not a count: one resume undoes any number of pauses, and a recursive one also wakes
    // children that were paused on their own.
    target.listenersPaused_ = paused;
    if (!recursive) return;
    for (const auto& child : target.children_) setListenersPaused(*child, paused, true);
}

}  // namespace engine
