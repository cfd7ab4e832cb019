// What playing a level costs: the board's searches, and a frame at its busiest.
#include <fmt/format.h>

#include <chrono>

#include "benchmarks/Stage.h"
#include "board/SpawnManager.h"
#include "board/bubbles/BubbleFruit.h"
#include "board/geometry/Math.h"
#include "board/level/LevelManager.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/input/InputDispatcher.h"
#include "host/recording/RecordingHost.h"
#include "play/GamePlayLayer.h"
#include "play/LayerBubbleRun.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/Clock.h"
#include "tools/content/Sources.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kRows = 60;
constexpr int kLevelNumber = 9000;

// Full rows in four colours. One bubble in eight is a special, and some wear straw or slime.
std::string fullLevel() {
    constexpr int kSpecials[] = {20, 30, 90, 100, 110, 140, 180, 300};
    Random random;
    std::string map, overlays;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < hex::rowLength(y); ++x) {
            const bool isSpecial = random.below(8) == 0;
            map += fmt::format("{}_{}_{}/", x, y, isSpecial ? kSpecials[random.below(8)] : 11 + random.below(4));
            if (!isSpecial && random.below(16) == 0) overlays += fmt::format("{}_{}_{}/", x, y, x % 2 ? 200 : 220);
        }
    }
    return fmt::format(R"({{"mode": 1, "move_count": 40, "target_count": 99, "map": "{}", "overlap": "{}",
                            "cannon_bubbles": "1_25/2_25/3_25/4_25/"}})",
                       map, overlays);
}

// The level, scrolled in and waiting for the first shot.
class RunningLevel {
public:
    RunningLevel() {
        const std::filesystem::path scratch = PIPWICK_SCRATCH;
        content::writeFile(scratch / fmt::format("levels/level{}.txt", kLevelNumber), fullLevel());
        files::setResourceRoot(PIPWICK_RESOURCES);
        files::setWritablePath(scratch / "player");
        files::addSearchPath("res");
        files::addSearchPath(scratch.string());
        // The same colours and combo goals on every run.
        std::ignore = Clock::simulate("2026-03-02T10:00:00");
        startScene();
        uiData::Ins();
        uiData::curMapID = kLevelNumber - 1;
        SoundManager::getInstance().setSoundCanPlay(false);
        SoundManager::getInstance().setMusicCanPlay(false);
        SpawnManager::getInstance()->preloadResources();

        LevelManager::getInstance()->setCurrentLevel(kLevelNumber, true);
        Director::get().replaceScene(LayerBubbleRun::createScene());
        do {
            Director::get().update();
        } while (!layer().canShoot() || board().itemBusy);
    }
    ~RunningLevel() { startScene(); }

    static GamePlayLayer& layer() { return *GamePlayLayer::_instance; }
    static Board& board() { return layer().getBoard(); }
    // Sweeps from one side to the other.
    static Vec2 aim(int step) { return board().cannonPos + Math::getVector(static_cast<float>(step % 139 - 69)) * 300; }

private:
    RecordingHost host_;
};

// The shot's path and the dotted line together. Aim: at most 50 microseconds.
void traceAim(benchmark::State& state) {
    const RunningLevel level;
    int step = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level.board().traceShot(level.aim(++step), true));
        benchmark::DoNotOptimize(level.board().calcHintLinePos(level.aim(step)));
    }
}
BENCHMARK(traceAim)->Unit(benchmark::kMicrosecond);

// The worst case of both: every plain bubble is of one colour, and the whole board is one cluster. Aim: at most 1 ms.
void findMatchAndFall(benchmark::State& state) {
    const RunningLevel level;
    Board& board = level.board();
    const Board::Bubbles plain = board.getBubbles2(BubbleType::Simple);
    for (BubbleSprite* bubble : plain) bubble->changeColor(BubbleColor::Red);
    for (auto _ : state) {
        plain.front()->hitMark = true;
        board.getExplosionPossibilities();
        board.bubbleLists.clear();
        board.getExplosionPossibilities();
    }
}
BENCHMARK(findMatchAndFall)->Iterations(500)->Unit(benchmark::kMicrosecond);

double percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

// A full board in fever, the long line in hand, and 60 bodies on their way into the pots.
// Aim: a ratio of at most 3, 16 ms a frame and 1 ms an update at the 99th percentile, and 40 draw calls.
void busyLevelFrame(benchmark::State& state) {
    constexpr int kBodies = 60;
    const RunningLevel level;
    GamePlayLayer& layer = level.layer();
    uiData::curCoin = 999999;  // So that the boosters show their prices.
    layer.BtLogicUseLongHitLine();
    layer.setFever(FeverMode::Fever);
    InputDispatcher::get().touchBegan(level.aim(0));

    Random random;
    std::vector<double> updateMs, frameMs;
    int drawCalls = 0;
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        const auto elapsedMs = [start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        while (level.board().fallingCount.value() < kBodies) {
            const auto color = static_cast<BubbleColor>(1 + random.below(4));
            layer.addBubbleOrFruit(SpawnManager::getInstance()->spawnFruit(color, level.board()),
                                   {random.between(40, 680), random.between(500, 1100)}, Board::bubbleScale,
                                   PhysicsTag::Fruit);
        }
        InputDispatcher::get().touchMoved(level.aim(static_cast<int>(frameMs.size())));
        Director::get().update();
        updateMs.push_back(elapsedMs());
        renderer().drawScreen(kScreen);
        renderer().waitUntilDrawn();
        frameMs.push_back(elapsedMs());
        drawCalls = std::max(drawCalls, renderer().getDrawCallCount());
    };

    // Past the first use of every picture and file.
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) frame();
    updateMs.clear();
    frameMs.clear();
    compareWithFloor(state, frame);
    state.counters["frame_ms_p99"] = percentile99(frameMs);
    state.counters["update_ms_p99"] = percentile99(updateMs);
    state.counters["draw_calls"] = drawCalls;
    InputDispatcher::get().touchEnded({});
}
BENCHMARK(busyLevelFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
