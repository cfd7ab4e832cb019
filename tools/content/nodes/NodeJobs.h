// The builder's jobs for node files.
#pragma once

#include <future>

#include "tools/content/nodes/Compiler.h"

namespace content {

// Makes jobs that compile against the kit in content/nodes/kit/. The kit is read once, and only if one of them runs.
class NodeJobs {
public:
    explicit NodeJobs(const std::filesystem::path& root);

    // `write` gives the source, read or generated. `inputs` are the files that it depends on, besides the kit.
    Job make(std::string name, std::vector<std::filesystem::path> inputs, std::function<nodes::Source()> write) const;

private:
    std::vector<std::filesystem::path> kitFiles_;
    std::shared_future<std::shared_ptr<const nodes::Module>> kit_;
};

// One job for each source below content/nodes/.
std::vector<Job> planNodeFiles(const std::filesystem::path& root);

}  // namespace content
