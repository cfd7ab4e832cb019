/*
 * Sends each line to the sink if one is set, and otherwise to standard error if its level reaches
 * the threshold. One lasting State holds the settings, and its mutex keeps lines from different
 * threads whole.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/base/Lasting.h"

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    Level threshold = Level::Info;
    std::function<void(Level, std::string_view)> sink;
    std::atomic<int> contentErrors = 0;
};

}  // namespace

void write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match the enum.
    static constexpr const char* kPrefixes[] = {"debug: ", "", "warning: ", "error: ", "content error: "};
    auto& state = lasting<State>();
    // Counted before any filtering, so a line that is not printed still counts.
    if (level == Level::ContentError) ++state.contentErrors;

    // Held while the sink runs, so a sink must not log or change the settings itself.
    const std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(level, line);
    } else if (level >= state.threshold) {
        const std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], line);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

void setThreshold(Level level) {
    auto& state = lasting<State>();
    const std::lock_guard lock(state.mutex);
    state.threshold = level;
}

void setSink(std::function<void(Level, std::string_view)> sink) {
    auto& state = lasting<State>();
    const std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

int contentErrorCount() {
    return lasting<State>().contentErrors;
}

}  // namespace engine::log
