// Compiles the node language (docs/node-files.md) to ".csb" files. Faults throw SourceError.
#pragma once

#include <memory>
#include <span>

#include "tools/content/Job.h"

namespace content::nodes {

struct Source {
    std::filesystem::path path;  // Only for messages; a generator may make one up.
    std::string text;
};

// Prefabs and constants. It never changes once made, so threads may share it.
struct Module;

// What the sources offer to others. Their `file` blocks are left alone.
std::shared_ptr<const Module> compileKit(std::span<const Source> sources);

// Emits every file of the source. `kit` may be null.
void compile(const Source& source, const Module* kit, const Emit& emit);

}  // namespace content::nodes
