#include "engine/scene/Scheduler.h"

#include "engine/base/Lasting.h"

namespace engine {

Scheduler& Scheduler::get() {
    return lasting<Scheduler>();
}

void Scheduler::everyFrame(std::function<void(float)> work) {
    services_.push_back(std::move(work));
}

void Scheduler::tick(float dt) {
    ++tick_;
    // Callbacks append to both lists, hence the indices. Nothing leaves them before the end of the tick.
    for (size_t i = 0, count = services_.size(); i < count; ++i) services_[i](dt);

    const size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) nodes_[i]->stepActions(dt, tick_);
    for (size_t i = 0; i < count; ++i) nodes_[i]->stepUpdate(dt, tick_);
    dropIdleNodes();
}

void Scheduler::dropIdleNodes() {
    std::erase_if(nodes_, [](const RefPtr<Node>& node) {
        if (node->isRunning() && node->hasWork()) return false;
        node->enlisted_ = false;
        keepUntilFrameEnd(node);
        return true;
    });
}

}  // namespace engine
