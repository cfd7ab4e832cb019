// Carries a host's result from whatever thread it arrives on to its slot in ZelSDK or ChatSDK.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Post.h"

// Calls the slot on the engine thread, if it is bound by then. Pass texts as std::string: the slot gets pointers into
// the copies.
template <class... Params, class... Args>
void postResult(const std::function<void(Params...)>& slot, Args... args) {
    engine::post([&slot, ... args = std::move(args)] {
        const auto lend = []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>) {
                return value.c_str();
            } else {
                return value;
            }
        };
        // A copy, because the handler may rebind its own slot.
        if (const auto handler = slot) handler(lend(args)...);
    });
}
