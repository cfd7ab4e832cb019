// Steps the actions, updates and timers of the running nodes, in the order in which the nodes first had any.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    static Scheduler& get();

    // All actions, then all updates and timers. An action or timer started during a tick waits for the next.
    void tick(float dt);
    uint64_t currentTick() const { return tick_; }

    // For services that outlive scenes: runs `work` at the start of every tick from now on.
    void everyFrame(std::function<void(float dt)> work);

    // Lets go of the nodes that have left the scene or have nothing more to do.
    void dropIdleNodes();

private:
    friend class Node;

    std::vector<RefPtr<Node>> nodes_;
    std::deque<std::function<void(float)>> services_;
    uint64_t tick_ = 0;
};

}  // namespace engine
