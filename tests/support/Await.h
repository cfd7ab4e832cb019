// Waiting for what other threads post to the engine thread. CTest's time-out ends a wait that never does.
#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Post.h"
#include "engine/net/Http.h"

namespace test {

inline void runPostedUntil(const std::function<bool()>& done) {
    while (!done()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::runPosted();
    }
}

// Gives `send` a callback and waits for it, checking that it is called once, later, and on this thread.
inline engine::HttpResponse awaitReply(const std::function<void(engine::HttpCallback)>& send) {
    std::vector<engine::HttpResponse> replies;
    send([&, thread = std::this_thread::get_id()](const engine::HttpResponse& reply) {
        EXPECT_EQ(std::this_thread::get_id(), thread);
        replies.push_back(reply);
    });
    EXPECT_TRUE(replies.empty());
    runPostedUntil([] { return engine::http::pendingCount() == 0; });
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
}

}  // namespace test
