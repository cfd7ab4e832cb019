// What a save costs. It is written on the engine thread and synced before the game goes on, so its time is a frame's.
#include "benchmarks/Waits.h"
#include "engine/base/Files.h"
#include "host/recording/RecordingHost.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"

namespace {

// The first level of the second file.
constexpr int kSecondFileLevel = uiData::kLevelSlots / 2;

// Each save differs from the last, in the main file alone or in both.
void saveGame(benchmark::State& state, bool bothFiles) {
    engine::files::setWritablePath(std::filesystem::path(PIPWICK_SCRATCH) / "saver");
    RecordingHost host;
    uiData::Ins();
    bench::Waits waits;
    for (auto _ : state) {
        ++uiData::curCoin;
        if (bothFiles) uiData::setMapStar(kSecondFileLevel, 3 - uiData::getMapStar(kSecondFileLevel));
        const auto start = bench::Waits::Clock::now();
        uiRms::writeRMS();
        waits.endedNow(start);
    }
    waits.report(state);
}
BENCHMARK_CAPTURE(saveGame, main, false)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveGame, both, true)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
