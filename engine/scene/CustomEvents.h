// Events raised by name, and the closures that hear them. A closure may be bound to a node: it then hears only while
// the node is in the running scene and its listeners are not paused, and it goes when the node goes. Engine thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// Raised once the GL context has been made anew, after the engine's own textures, shaders and targets have let go of
// what the old context held. What keeps GL state of its own builds it again then.
inline constexpr std::string_view kEventRendererRecreated = "event_renderer_recreated";

class CustomEvents {
public:
    using Id = uint64_t;
    // Closures of a lower priority hear first; those bound to nodes have priority 0, in the order they were added.
    static constexpr int kEngineFirst = -1;
    static constexpr int kAfterNodes = 1;

    static CustomEvents& get();

    Id addListener(std::string_view event, std::function<void()> closure, int priority = kAfterNodes);
    Id addListener(std::string_view event, Node& node, std::function<void()> closure);
    void removeListener(Id id);
    void removeListenersOf(const Node& node);

    // Each closure may add and remove listeners, its own included; one that is removed before its turn is not called.
    void dispatch(std::string_view event);

    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    struct Listener {
        Id id;
        std::string event;
        int priority;
        Node* node;  // Not owned: a node takes its listeners off as it goes.
        std::shared_ptr<std::function<void()>> closure;
    };

    Id add(Listener listener);

    std::vector<Listener> listeners_;  // By priority, then in the order added.
    Id lastId_ = 0;
};

}  // namespace engine
