// A member that lets deferred work tell whether its owner still exists.
#pragma once

#include <memory>

#include "zelCore/NullClass.h"

namespace cc {

class SelfWatcher {
public:
    SelfWatcher() = default;
    SelfWatcher(const SelfWatcher&) = delete;

    // `work`, made to do nothing once the owner has gone.
    auto guard(auto work) const {
        return [work, alive = std::weak_ptr(token_)](auto&&... args) {
            if (!alive.expired()) work(args...);
        };
    }

private:
    std::shared_ptr<NullClass> token_ = std::make_shared<NullClass>();
};

}  // namespace cc
