/*
 * Keeps the listeners in one list sorted by priority, so that dispatch() only has to walk it in
 * order. Closures may change that list while an event is being raised, so dispatch() works from
 * ids and looks each one up again.
 */
#include "engine/scene/CustomEvents.h"

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/scene/Node.h"

namespace engine {

CustomEvents& CustomEvents::get() {
    return lasting<CustomEvents>();
}

CustomEvents::Id CustomEvents::addListener(std::string_view event, std::function<void()> closure, int priority) {
    return add({0, std::string(event), priority, nullptr, std::make_shared<std::function<void()>>(std::move(closure))});
}

CustomEvents::Id CustomEvents::addListener(std::string_view event, Node& node, std::function<void()> closure) {
    node.hasCustomListeners_ = true;
    return add({0, std::string(event), 0, &node, std::make_shared<std::function<void()>>(std::move(closure))});
}

CustomEvents::Id CustomEvents::add(Listener listener) {
    listener.id = ++lastId_;
    // The upper bound lies behind equal priorities, which keeps the order of adding: a new 0 among
    // -1, 0, 0, 1 goes in just before the 1.
    const auto after = std::ranges::upper_bound(listeners_, listener.priority, {}, &Listener::priority);
    listeners_.insert(after, std::move(listener));
    return lastId_;
}

void CustomEvents::removeListener(Id id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void CustomEvents::removeListenersOf(const Node& node) {
    std::erase_if(listeners_, [&node](const Listener& listener) { return listener.node == &node; });
}

void CustomEvents::dispatch(std::string_view event) {
    // Listeners added by a closure are not in this list, so they first hear the next dispatch.
    std::vector<Id> ids;
    for (const Listener& listener : listeners_) {
        if (listener.event == event) ids.push_back(listener.id);
    }
    for (const Id id : ids) {
        const auto found = std::ranges::find(listeners_, id, &Listener::id);
        if (found == listeners_.end()) continue;
        // Holds the node until its closure has returned, even if the closure lets go of it.
        const RefPtr<Node> node = found->node;
        if (node && (!node->isRunning() || node->areListenersPaused())) continue;
        // A copy of the shared pointer, since the closure may remove its own listener or make the
        // list move its entries.
        const auto closure = found->closure;
        (*closure)();
    }
}

}  // namespace engine
