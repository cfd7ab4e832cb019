// Spreads jobs over the cores. The game's state is global, so each job runs in a copy of this process: it starts from
// the same state whatever ran before it, and a crash takes only that job with it.
#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace levels {

// Calls `work(index, bytes)` in a child for each index, and then `take(index, bytes)` here if the child ended well.
// Shows a progress line on standard error.
using JobStep = std::function<void(size_t, std::span<std::byte>)>;
void runInChildren(size_t count, size_t resultSize, const JobStep& work, const JobStep& take);

// Nothing for a job that crashed.
template <class Result>
requires std::is_trivially_copyable_v<Result> std::vector<std::optional<Result>> runJobs(
    size_t count, const std::function<Result(size_t)>& job) {
    std::vector<std::optional<Result>> results(count);
    runInChildren(
        count, sizeof(Result),
        [&](size_t index, std::span<std::byte> bytes) {
            const Result result = job(index);
            std::memcpy(bytes.data(), &result, sizeof result);
        },
        [&](size_t index, std::span<std::byte> bytes) {
            std::memcpy(&results[index].emplace(), bytes.data(), bytes.size());
        });
    return results;
}

}  // namespace levels
