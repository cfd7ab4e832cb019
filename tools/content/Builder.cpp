#include "tools/content/Builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>

#include "tools/content/Sources.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMustRun = 0;

// What a job read and made when it last ran.
struct Record {
    size_t hash = kMustRun;
    std::vector<std::string> outputs;
};
using Records = std::map<std::string, Record>;

// For each job a line "hash name", then a line "<tab>output" for each of its outputs.
Records loadRecords(const fs::path& file) {
    Records records;
    std::istringstream in(fs::exists(file) ? readFile(file) : "");
    Record* record = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with('\t')) {
            record = &records[line.substr(line.find(' ') + 1)];
            record->hash = std::strtoull(line.c_str(), nullptr, 10);
        } else if (record) {
            record->outputs.push_back(line.substr(1));
        }
    }
    return records;
}

void saveRecords(const fs::path& file, const Records& records) {
    std::string text;
    for (const auto& [job, record] : records) {
        text += fmt::format("{} {}\n", record.hash, job);
        for (const auto& output : record.outputs) text += fmt::format("\t{}\n", output);
    }
    writeFile(file, text);
}

class Build {
public:
    explicit Build(const BuildOptions& options)
        : options_(options), resources_(options.output / "res"), recordFile_(options.output / "built.txt") {}

    BuildResult run(const std::vector<Job>& jobs) {
        const std::vector<const Job*> pending = findPending(jobs);
        saveRecords(recordFile_, records_);  // Should we be interrupted, half-written outputs will not pass as current.
        parallelFor(pending.size(), [&](size_t i) { runJob(*pending[i], pending.size()); });
        removeAllBut(claimOutputs());
        saveRecords(recordFile_, records_);
        std::ranges::sort(result_.errors);
        result_.errors.erase(std::ranges::unique(result_.errors).begin(), result_.errors.end());
        return result_;
    }

private:
    std::vector<const Job*> findPending(const std::vector<Job>& jobs) {
        Records previous = loadRecords(recordFile_);
        std::vector<const Job*> pending;
        for (const Job& job : jobs) {
            if (!hashes_.emplace(job.name, hashInputs(job)).second) {
                throw std::logic_error("two jobs are named " + job.name);
            }
            const Record& last = previous[job.name];
            const bool current =
                last.hash == hashes_[job.name] &&
                std::ranges::all_of(last.outputs, [&](const auto& name) { return fs::exists(resources_ / name); });
            records_[job.name] = current ? last : Record{};
            if (!current) pending.push_back(&job);
        }
        return pending;
    }

    size_t hashInputs(const Job& job) {
        std::string summary = std::to_string(options_.builderHash);
        for (const fs::path& input : job.inputs) {
            const auto [known, isNew] = fileHashes_.try_emplace(input.string());
            if (isNew && fs::exists(input)) known->second = hashFile(input);
            summary += fmt::format(" {} {}", known->first, known->second);
        }
        return std::hash<std::string>{}(summary);
    }

    void runJob(const Job& job, size_t total) {
        Record record;
        std::string error;
        try {
            job.run([&](std::string_view name, std::string_view bytes) {
                writeFile(resources_ / shortName(name), bytes);
                const std::lock_guard lock(mutex_);
                record.outputs.emplace_back(shortName(name));
            });
            record.hash = hashes_.at(job.name);
        } catch (const SourceError& fault) {
            error = fault.what();
        } catch (const std::exception& failure) {
            error = job.name + ": " + failure.what();
        }
        const std::lock_guard lock(mutex_);
        records_[job.name] = std::move(record);
        if (!error.empty()) result_.errors.push_back(error);
        ++result_.jobsRun;
        if (options_.progress) options_.progress(result_.jobsRun, total, job.name);
    }

    // Which job makes each output. Two that make the same one have overwritten each other, so both must run again.
    std::map<std::string, std::string> claimOutputs() {
        std::map<std::string, std::string> makers;
        for (auto& [job, record] : records_) {
            for (const std::string& output : record.outputs) {
                const auto [first, isNew] = makers.emplace(output, job);
                if (isNew) continue;
                result_.errors.push_back(fmt::format("{} is made by both {} and {}", output, first->second, job));
                record.hash = records_.at(first->second).hash = kMustRun;
            }
        }
        return makers;
    }

    void removeAllBut(const std::map<std::string, std::string>& wanted) const {
        if (!fs::exists(resources_)) return;
        const size_t prefixLength = (resources_ / "").native().size();
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(resources_)) {
            if (entry.is_regular_file() && !wanted.contains(entry.path().native().substr(prefixLength))) {
                stale.push_back(entry);
            }
        }
        for (const fs::path& file : stale) fs::remove(file);
    }

    const BuildOptions& options_;
    const fs::path resources_;
    const fs::path recordFile_;
    std::map<std::string, size_t> fileHashes_;
    std::map<std::string, size_t> hashes_;  // Of each job's inputs as they are now.
    std::mutex mutex_;                      // Guards what follows while jobs run.
    Records records_;
    BuildResult result_;
};

}  // namespace

BuildResult build(const std::vector<Job>& jobs, const BuildOptions& options) {
    return Build(options).run(jobs);
}

size_t hashFile(const fs::path& file) {
    return std::hash<std::string>{}(readFile(file));
}

}  // namespace content
