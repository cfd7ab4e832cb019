// How long the game waits for the top 50 and its own rank, over loopback, on a board of 100,000 players.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "benchmarks/Waits.h"
#include "engine/base/Post.h"
#include "host/leaderboard/Service.h"
#include "host/leaderboard/Store.h"
#include "host/recording/RecordingHost.h"
#include "online/LeaderBoard.h"
#include "shell/Json.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using zel::LeaderBoard;

namespace {

constexpr int kPlayers = 100'000;
constexpr int kRows = 50;

// All in one country, which is the worst case for the country board.
void fillBoard(const fs::path& file) {
    leaderboard::Database database(file);
    leaderboard::Store store(database);
    // Seeded by default, so the scores, from 0 to 999,999, are the same on every run.
    std::mt19937 random;
    database.transact([&] {
        for (int i = 0; i < kPlayers; ++i) {
            store.commit({LeaderBoard::getAppID(), fmt::to_string(i)}, {fmt::format("Player{}", i), "US"}, "US",
                         {LeaderBoard::getGlobalTag(), "allrak"}, static_cast<int>(random() % 1'000'000));
        }
    });
}

// The board is filled and its Database closed before the service opens the same file. On the way
// out the service stops first, and only then is the folder removed.
struct FullBoard {
    FullBoard() {
        fs::create_directories(folder);
        fillBoard(folder / "boards.db");
        service = leaderboard::Service::start({.database = folder / "boards.db"});
    }

    ~FullBoard() {
        service.reset();
        fs::remove_all(folder);
    }

    fs::path folder = fs::temp_directory_path() / fmt::format("pipwick-bench-{}", getpid());
    std::unique_ptr<leaderboard::Service> service;
};

// Turns the callback into a blocking call by running posted work until a reply has set `body`.
// Even an empty body ends the loop. The sleep adds its own length, 50 microseconds or more, to
// what is measured.
std::string fetchTop(bool local) {
    std::optional<std::string> body;
    LeaderBoard::getLeaderBoardsData(
        LeaderBoard::getGlobalTag(), 0, kRows, LeaderBoard::LeaderBoradType::AllTime, "",
        [&](const engine::HttpResponse& reply) { body = reply.body; }, local);
    while (!body) {
        std::this_thread::sleep_for(50us);
        engine::runPosted();
    }
    return *body;
}

void fetchTopAndOwnRank(benchmark::State& state, bool local) {
    // Filled once, on the first call, and shared by both variants.
    static const FullBoard board;
    LeaderBoard::setURL(board.service->url());
    RecordingHost host;
    std::mt19937 random;
    bench::Waits waits;
    for (auto _ : state) {
        // A different player asks each time, so the rank sought varies.
        host.hostValues[HostConfigId::UserId] = fmt::to_string(random() % kPlayers);
        const auto start = steady_clock::now();
        const Json data = Json::parse(fetchTop(local))["data"];
        waits.endedNow(start);
        // 50 rows and one more make 51 entries. A failed check returns before the report, so no
        // percentiles appear. Parsing is part of the timed wait.
        if (data.size() != kRows + 1 || data[0]["r"].toInt() < 1) return state.SkipWithError("The reply is incomplete");
    }
    waits.report(state);
}

// Real time is used because the sleeping in fetchTop takes no processor time. Of 2000 waits, the
// 99th percentile is the one at index 1980.
BENCHMARK_CAPTURE(fetchTopAndOwnRank, overall, false)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fetchTopAndOwnRank, country, true)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
