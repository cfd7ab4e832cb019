#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/Lasting.h"

namespace engine {
namespace {

std::vector<RefPtr<Ref>>& framePool() {
    return lasting<std::vector<RefPtr<Ref>>, struct FramePoolTag>();
}

}  // namespace

void Ref::destroy() const {
    delete this;
}

void keepUntilFrameEnd(Ref* object) {
    framePool().emplace_back(object);
}

void drainFramePool() {
    // One at a time, because a destructor may add to the pool.
    auto& pool = framePool();
    while (!pool.empty()) {
        const RefPtr<Ref> last = std::move(pool.back());
        pool.pop_back();
    }
}

}  // namespace engine
