/*
 * Plans one job for each recipe file outside the shared folder. When it runs, a job reads the
 * shared files and its own into scores, then performs, masters, encodes and emits each under its
 * name.
 */
#include "tools/content/sound/Sounds.h"

#include "tools/content/Sources.h"
#include "tools/content/sound/Codec.h"
#include "tools/content/sound/Mastering.h"
#include "tools/content/sound/Recipes.h"

namespace fs = std::filesystem;

namespace content {
namespace {

void buildSounds(const std::vector<fs::path>& sources, const Emit& emit) {
    for (const auto& [name, score] : sound::readRecipes(sources)) {
        // A "sound" statement with no track lines after it gets this far.
        if (score.tracks.empty()) throw std::runtime_error(name + " has no notes");
        emit(name, sound::encode(sound::master(sound::perform(score), score), name));
    }
}

}  // namespace

// A job for each file of recipes. All of them can use what is in shared/.
std::vector<Job> planSounds(const fs::path& root) {
    const fs::path sharedFolder = root / "sounds" / "shared";
    const std::vector<fs::path> shared = listFiles(sharedFolder, ".sounds");
    std::vector<Job> jobs;
    for (const fs::path& file : listFiles(root / "sounds", ".sounds")) {
        if (file.parent_path() == sharedFolder) continue;
        // The shared files go first, since a recipe can only use names already read.
        std::vector<fs::path> sources = shared;
        sources.push_back(file);
        // The callback holds its own copy of `sources`, which ends with this iteration.
        jobs.push_back({file.lexically_relative(root).string(), sources,
                        [sources](const Emit& emit) { buildSounds(sources, emit); }});
    }
    return jobs;
}

}  // namespace content
