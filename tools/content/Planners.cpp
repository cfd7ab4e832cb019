/*
 * Calls each planner in the table on the content folder and joins their jobs into one list, which
 * keeps the table's order.
 */
#include "tools/content/Planners.h"

#include "tools/content/Copies.h"
#include "tools/content/levels/LevelJobs.h"
#include "tools/content/map/Pages.h"
#include "tools/content/nodes/NodeJobs.h"
#include "tools/content/particles/Particles.h"
#include "tools/content/pictures/Pictures.h"
#include "tools/content/sound/Sounds.h"

namespace content {
namespace {

using Planner = std::vector<Job> (*)(const std::filesystem::path& root);

// Jobs start in this order, so the slow kinds come first.
constexpr Planner kPlanners[] = {
    planSounds, planLevels, planPictures, planNodeFiles, planMapPages, planFonts, planFiles, planParticles, planIcons,
};

}  // namespace

std::vector<Job> planAll(const std::filesystem::path& root) {
    std::vector<Job> jobs;
    for (const Planner planner : kPlanners) {
        // The planner's result is a temporary that lives until this loop ends, so its jobs can be
        // moved out.
        for (Job& job : planner(root)) jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace content
