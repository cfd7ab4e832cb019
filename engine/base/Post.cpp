/*
 * Collects work from all threads in one locked list, which runPosted() takes whole and runs in
 * order.
 */
#include "engine/base/Post.h"

#include <mutex>
#include <vector>

#include "engine/base/Lasting.h"

namespace engine {
namespace {

struct PostBox {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

}  // namespace

void post(std::function<void()> work) {
    auto& box = lasting<PostBox>();
    const std::lock_guard lock(box.mutex);
    box.waiting.push_back(std::move(work));
}

void runPosted() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers only the swap, so posted work can itself call post() without a deadlock.
        auto& box = lasting<PostBox>();
        const std::lock_guard lock(box.mutex);
        batch.swap(box.waiting);
    }
    for (const auto& work : batch) {
        // Calling an empty function would throw.
        if (work) work();
    }
}

}  // namespace engine
