// How long single waits took, such as for a save or a reply, reported as percentiles.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class Waits {
public:
    using Clock = std::chrono::steady_clock;

    // Notes a wait that began at `start` and has just ended.
    void endedNow(Clock::time_point start) {
        ms_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    // As "p50_ms" and "p99_ms".
    void report(benchmark::State& state) {
        std::ranges::sort(ms_);
        state.counters["p50_ms"] = ms_[ms_.size() / 2];
        state.counters["p99_ms"] = ms_[ms_.size() * 99 / 100];
    }

private:
    std::vector<double> ms_;
};

}  // namespace bench
