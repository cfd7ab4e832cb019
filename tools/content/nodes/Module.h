// The prefabs and constants of one source, or of the whole kit.
#pragma once

#include <deque>

#include "tools/content/nodes/Compiler.h"
#include "tools/content/nodes/Source.h"
#include "tools/content/nodes/Value.h"

namespace content::nodes {

struct ParsedSource {
    std::filesystem::path path;
    std::vector<Line> lines;
};

struct Prefab {
    const std::string& name() const { return definition->words[1].text; }
    // One with a key has a default.
    std::span<const Word> parameters() const { return std::span(definition->words).subspan(2); }

    const Line* definition;
    const ParsedSource* source;
    const Module* home;  // Its body sees this module's names, and not its caller's.
};

struct Module {
    // Its own names hide those of `kit`, which may be null.
    explicit Module(const Module* kit) : constants(kit ? &kit->constants : nullptr), kit_(kit) {}
    Module(const Module&) = delete;

    // Parses the source, and takes in its prefabs.
    const ParsedSource& add(const Source& source);

    const Prefab* findPrefab(std::string_view name) const;
    bool defines(const Line& line) const;

    Scope constants;

private:
    void define(const Line& line, const ParsedSource& source);

    const Module* kit_;
    std::deque<ParsedSource> sources_;
    std::map<std::string, Prefab, std::less<>> prefabs_;
};

}  // namespace content::nodes
