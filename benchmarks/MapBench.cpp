// What the world map costs: loading a page, and a frame while it scrolls.
#include <chrono>

#include "benchmarks/Stage.h"
#include "engine/base/Files.h"
#include "host/recording/RecordingHost.h"
#include "map/LayerMapV.h"
#include "play/dialogs/LayerTeach.h"
#include "screens/LayerHome.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"

using namespace engine;

namespace bench {
namespace {

// A player at the end of the world, for whom every building and crop is there.
class Veteran {
public:
    Veteran() {
        files::setResourceRoot(PIPWICK_RESOURCES);
        files::setWritablePath(std::filesystem::path(PIPWICK_SCRATCH) / "veteran");
        files::addSearchPath("res");
        startScene();
        uiData::Ins();
        uiData::teachIndex = TeachStep::Switch + 1;
        uiData::isShowHouse = 1;
        uiData::curUnlockCropNum = uiData::kMaxCrops;
        for (int level = 0; level < uiData::kWorldLevelCount; ++level) uiData::unlockMap(level);
        SoundManager::getInstance().setSoundCanPlay(false);
        SoundManager::getInstance().setMusicCanPlay(false);
    }
    ~Veteran() { startScene(); }

    // As far as its first drawn frame.
    static void visit(int page) {
        uiData::curMapID = uiData::getPageStartLevelID(page);
        show(LayerMapV::createScene());
    }

    static void show(Scene* scene) {
        Director::get().replaceScene(scene);
        Director::get().update();
        renderer().drawScreen(kScreen);
        renderer().waitUntilDrawn();
    }

private:
    RecordingHost host_;
};

// Each page once, so that its files are read and its landscape is new. Aim: at most 150 ms.
void loadMapPage(benchmark::State& state) {
    const Veteran player;
    // As in the game, the home screen comes first, and pays for starting the renderer.
    player.show(sceneWith(create<LayerHome>()));
    int page = 0;
    double slowestMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        player.visit(page++);
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        slowestMs = std::max(slowestMs, taken.count());
    }
    state.counters["slowest_ms"] = slowestMs;
}
BENCHMARK(loadMapPage)->Iterations(uiData::kPageCount)->Unit(benchmark::kMillisecond);

// From the foot of a page to its head. Aim: a ratio of at most 3, and 40 draw calls.
void scrollMapPage(benchmark::State& state) {
    const Veteran player;
    player.visit(static_cast<int>(state.range(0)));
    auto& view = Director::get().getRunningScene()->require<ScrollView>("ScrollView_map");
    Node& page = view.getInnerContainer();
    const float step =
        (page.getContentSize().height - view.getContentSize().height) / static_cast<float>(state.max_iterations);

    int frames = 0, drawCalls = 0;
    compareWithFloor(state, [&] {
        page.setPositionY(-step * static_cast<float>(frames++));
        Director::get().update();
        renderer().drawScreen(kScreen);
        drawCalls = std::max(drawCalls, renderer().getDrawCallCount());
    });
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(scrollMapPage)->Arg(0)->Arg(21)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
