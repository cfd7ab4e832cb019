// A list of handlers that are called together: by ascending key, and within a key in the order added.
#pragma once

#include <functional>
#include <map>

namespace cc {

template <class... Args>
class Delegate {
public:
    using Handler = std::function<void(Args...)>;

    // For the handlers added from now on.
    void setKey(int key) { key_ = key; }
    void add(Handler handler) { handlers_.emplace(key_, std::move(handler)); }

    // A handler that is added meanwhile waits for the next call.
    void operator()(Args... args) const {
        for (const auto& [key, handler] : std::multimap(handlers_)) handler(args...);
    }

private:
    int key_ = 0;
    std::multimap<int, Handler> handlers_;
};

}  // namespace cc
