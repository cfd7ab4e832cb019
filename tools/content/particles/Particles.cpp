/*
 * Plans and runs the job that turns effect sources into plist files. All sources are read into one
 * map of effects first; then each effect's settings are applied on top of those of its base, and
 * the result is emitted if its name ends in .plist. Settings stay as words with their line numbers
 * until then, so that a fault found late still points to its source.
 */
#include "tools/content/particles/Particles.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "tools/content/Sources.h"
#include "tools/content/particles/Settings.h"

namespace fs = std::filesystem;

namespace content {
namespace {

struct Line {
    int number = 0;
    std::vector<std::string> words;
};

struct Effect {
    fs::path file;
    int line = 0;
    std::string base;
    std::vector<Line> settings;
};

using Effects = std::map<std::string, Effect, std::less<>>;

std::vector<std::string> splitWords(std::string_view text) {
    std::string spaced;
    // Makes `90~180` the same as `90 ~ 180`.
    for (const char letter : text) spaced += letter == '~' ? " ~ " : std::string(1, letter);
    std::istringstream stream(spaced);
    return {std::istream_iterator<std::string>(stream), {}};
}

Effect& beginEffect(const fs::path& file, const Line& line, Effects& effects) {
    const std::vector<std::string>& words = line.words;
    const bool hasBase = words.size() == 4 && words[2] == ":";
    if (words.size() != 2 && !hasBase) throw SourceError(file, line.number, "expected \"effect NAME [: BASE]\"");
    // emplace leaves an existing entry alone, so a name repeated in any file is caught here.
    const auto [entry, isNew] =
        effects.emplace(shortName(words[1]), Effect{file, line.number, hasBase ? words[3] : "", {}});
    if (!isNew) throw SourceError(file, line.number, fmt::format("\"{}\" is defined twice", words[1]));
    return entry->second;
}

void readEffects(const fs::path& file, Effects& effects) {
    std::istringstream source(readFile(file));
    // Starts empty for each file, so an effect does not run on into the next. The pointer stays
    // valid as the map grows, since std::map never moves its entries.
    Effect* effect = nullptr;
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        ++number;
        // The added space lets a `#` at the very end count as a comment too, while `#ffcc00`
        // stays.
        std::istringstream statements(text.substr(0, (text + " ").find("# ")));
        for (std::string statement; std::getline(statements, statement, ';');) {
            Line line{number, splitWords(statement)};
            if (line.words.empty()) continue;
            if (line.words.front() == "effect") {
                effect = &beginEffect(file, line, effects);
            } else if (effect) {
                effect->settings.push_back(std::move(line));
            } else {
                throw SourceError(file, number, "a setting before the first effect");
            }
        }
    }
}

// Gives a fault in the settings its place in the source.
auto atLine(const fs::path& file, int line, const auto& work) {
    try {
        return work();
    } catch (const std::invalid_argument& fault) {
        throw SourceError(file, line, fault.what());
    }
}

particles::Settings resolve(const Effect& effect, const Effects& effects, size_t depth = 0) {
    // A chain without a loop visits each effect at most once, so its depth stays below the number
    // of effects.
    if (depth > effects.size()) throw SourceError(effect.file, effect.line, "the effect inherits from itself");
    particles::Settings settings;
    if (!effect.base.empty()) {
        const auto base = effects.find(shortName(effect.base));
        if (base == effects.end())
            throw SourceError(effect.file, effect.line, fmt::format("no effect \"{}\"", effect.base));
        settings = resolve(base->second, effects, depth + 1);
    }
    for (const Line& line : effect.settings) atLine(effect.file, line.number, [&] { settings.apply(line.words); });
    return settings;
}

void buildEffects(const std::vector<fs::path>& sources, const Emit& emit) {
    Effects effects;
    for (const fs::path& file : sources) readEffects(file, effects);
    for (const auto& [name, effect] : effects) {
        // Effects that are not emitted are resolved too, which checks their settings; they need
        // not be complete, as only toPlist demands that.
        const particles::Settings settings = resolve(effect, effects);
        if (name.ends_with(".plist")) emit(name, atLine(effect.file, effect.line, [&] { return settings.toPlist(); }));
    }
}

}  // namespace

// One job, since an effect may inherit from any other file.
std::vector<Job> planParticles(const fs::path& root) {
    const std::vector<fs::path> sources = listFiles(root / "particles", ".particles");
    // The sources are captured by value because the job runs after this function's own list is
    // gone.
    return {{"particles", sources, [sources](const Emit& emit) { buildEffects(sources, emit); }}};
}

}  // namespace content
