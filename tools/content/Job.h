// The content builder's unit of work. Each kind of content has a planner that lists jobs; the builder runs, in
// parallel, those whose inputs have changed.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// A fault in a source. It stops the build with "file:line: reason".
struct SourceError : std::runtime_error {
    SourceError(const std::filesystem::path& file, int line, const std::string& reason)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + reason) {}
};

// Takes one finished resource, under the name that the game asks for. A leading "res/" makes no difference.
using Emit = std::function<void(std::string_view name, std::string_view bytes)>;

struct Job {
    std::string name;                           // Unique; shown in the progress line.
    std::vector<std::filesystem::path> inputs;  // Every file that the result depends on.
    std::function<void(const Emit&)> run;       // Called on any thread. The same inputs give the same bytes.
};

}  // namespace content
