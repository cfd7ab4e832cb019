// Brings a folder of resources up to date with a list of jobs.
#pragma once

#include "tools/content/Job.h"

namespace content {

struct BuildOptions {
    std::filesystem::path output;  // Resources go into its "res" folder; a record of what made them lies beside that.
    size_t builderHash = 0;        // Stands for the jobs' code: when it changes, every job runs again.
    std::function<void(size_t done, size_t total, const std::string& job)> progress;  // One call at a time.
};

struct BuildResult {
    size_t jobsRun = 0;
    std::vector<std::string> errors;
};

// Runs the jobs whose inputs changed or whose outputs are gone, and removes the outputs that no job makes any more.
// A job that fails does not stop the others, and runs again next time.
BuildResult build(const std::vector<Job>& jobs, const BuildOptions& options);

size_t hashFile(const std::filesystem::path& file);

}  // namespace content
