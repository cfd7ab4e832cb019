/*
 * Plans compile jobs for node sources, all of which share one lazily compiled kit. Planning only
 * lists files; the kit and the sources are read when a job runs.
 */
#include "tools/content/nodes/NodeJobs.h"

#include "tools/content/Sources.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".nodes";

std::shared_ptr<const nodes::Module> readKit(const std::vector<fs::path>& files) {
    std::vector<nodes::Source> sources;
    for (const fs::path& file : files) sources.push_back({file, readFile(file)});
    return nodes::compileKit(sources);
}

}  // namespace

// kitFiles_ is declared before kit_, so it is filled by the time it is copied into the deferred
// call.
NodeJobs::NodeJobs(const fs::path& root)
    : kitFiles_(listFiles(root / "nodes/kit", kExtension)),
      kit_(std::async(std::launch::deferred, readKit, kitFiles_)) {}

Job NodeJobs::make(std::string name, std::vector<fs::path> inputs, std::function<nodes::Source()> write) const {
    // Each job depends on the kit's files too, since its output may use their prefabs.
    inputs.insert(inputs.end(), kitFiles_.begin(), kitFiles_.end());
    // The job holds its own copy of the shared future, so it may outlive this NodeJobs. The first
    // get() compiles the kit, other threads wait for it, and a fault in the kit is thrown to each
    // job that asks.
    return {std::move(name), std::move(inputs), [kit = kit_, write = std::move(write)](const Emit& emit) {
                nodes::compile(write(), kit.get().get(), emit);
            }};
}

std::vector<Job> planNodeFiles(const fs::path& root) {
    const NodeJobs maker(root);
    std::vector<Job> jobs;
    for (const fs::path& file : listFiles(root / "nodes", kExtension)) {
        // `file` is captured by value, because the job runs after the loop variable is gone.
        jobs.push_back(maker.make(file.lexically_relative(root).string(), {file}, [file] {
            return nodes::Source{file, readFile(file)};
        }));
    }
    return jobs;
}

}  // namespace content
