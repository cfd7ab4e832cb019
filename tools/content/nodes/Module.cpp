/*
 * Collects the prefabs of parsed sources and resolves their names, first among a module's own and
 * then in its kit. add() keeps the parsed lines for the module's lifetime, since each Prefab only
 * points to its defining line and source. define() checks a prefab before it is entered, and add()
 * turns a Mistake from there into a SourceError with path and line.
 */
#include "tools/content/nodes/Module.h"

#include <algorithm>

#include "tools/content/nodes/Mistake.h"
#include "tools/content/nodes/Properties.h"

namespace content::nodes {
namespace {

constexpr std::string_view kKeywords[] = {"always", "clip", "else",   "event", "file", "for",
                                          "if",     "let",  "prefab", "root",  "slot", "with"};

}  // namespace

const ParsedSource& Module::add(const Source& source) {
    // Pointers into sources_ are held by prefabs and callers. A deque does not move its elements
    // when it grows at the end.
    sources_.push_back({source.path, parseLines(source.path, source.text)});
    for (const Line& line : sources_.back().lines) {
        try {
            if (line.keyword() == "prefab") define(line, sources_.back());
        } catch (const Mistake& mistake) {
            throw SourceError(source.path, line.number, mistake.what());
        }
    }
    return sources_.back();
}

const Prefab* Module::findPrefab(std::string_view name) const {
    if (const auto found = prefabs_.find(name); found != prefabs_.end()) return &found->second;
    return kit_ ? kit_->findPrefab(name) : nullptr;
}

bool Module::defines(const Line& line) const {
    const Prefab* const prefab = line.words.size() > 1 ? findPrefab(line.words[1].text) : nullptr;
    // Compares addresses, so it holds only for the stored line itself and not for an equal copy.
    return prefab && prefab->definition == &line;
}

void Module::define(const Line& line, const ParsedSource& source) {
    // Must come first: name() and parameters() rely on two words being there.
    if (line.words.size() < 2 || !isIdentifier(line.words[1].text)) throw Mistake("expected 'prefab name parameters'");
    const Prefab prefab{&line, &source, this};
    if (findKind(prefab.name()) || std::ranges::count(kKeywords, prefab.name()) > 0) {
        throw Mistake("'{}' is a word of the language", prefab.name());
    }
    for (const Word& parameter : prefab.parameters()) {
        if (parameter.key.empty() && !isIdentifier(parameter.text)) throw Mistake("bad parameter '{}'", parameter.text);
    }
    // Looks only at this module's own names, so a prefab may share its name with one of the kit
    // and hide it.
    if (const auto [entry, isNew] = prefabs_.try_emplace(prefab.name(), prefab); !isNew) {
        const Prefab& other = entry->second;
        throw Mistake("'{}' is defined already, at {}:{}", other.name(), other.source->path.string(),
                      other.definition->number);
    }
}

}  // namespace content::nodes
