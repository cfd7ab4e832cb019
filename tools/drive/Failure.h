// How a command says that it has failed.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace drive {

struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace drive
