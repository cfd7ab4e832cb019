// A fault in the line of a node source that is being compiled. The compiler adds the file and the line.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace content::nodes {

struct Mistake : std::runtime_error {
    template <class... Args>
    explicit Mistake(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace content::nodes
