// The log, on standard error. Any thread may write to it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level {
    Debug,
    Info,
    Warning,
    Error,
    // A file, node, clip, frame or glyph that should have shipped is missing or damaged. The game carries on; tests
    // and the driver fail.
    ContentError,
};

void write(Level level, std::string_view line);

// Lines below this level are not printed. Info at first.
void setThreshold(Level level);

// Hands every line, whatever its level, to `sink` in place of standard error. An empty sink undoes that.
void setSink(std::function<void(Level, std::string_view)> sink);

int contentErrorCount();

template <Level level>
struct Writer {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        write(level, fmt::format(format, std::forward<Args>(args)...));
    }
};

inline constexpr Writer<Level::Debug> debug;
inline constexpr Writer<Level::Info> info;
inline constexpr Writer<Level::Warning> warning;
inline constexpr Writer<Level::Error> error;
inline constexpr Writer<Level::ContentError> contentError;

}  // namespace engine::log
