// What node files cost: opening a large one, and running many timelines at once.
#include "benchmarks/Allocations.h"
#include "benchmarks/Stage.h"
#include "engine/base/Files.h"
#include "engine/timeline/NodeFiles.h"
#include "tools/content/Sources.h"
#include "tools/content/nodes/Compiler.h"

using namespace engine;

namespace bench {
namespace {

// The file names must match the "file" lines in makeFiles, whose callback writes each result into
// the scratch folder under its own name.
constexpr const char* kPage = PIPWICK_SCRATCH "/page.csb";
constexpr const char* kBubble = PIPWICK_SCRATCH "/bubble.csb";

void makeFiles() {
    // Each of the 1000 rows makes a button with two children, hence 3000 nodes. The last sits at
    // 1000 * 9 = 9000, inside the inner height of 9600. The idle clip has the same values at 0 and
    // 50, so it loops without a jump.
    const std::string source = R"(
        file page.csb
            scroll size=720,1280 inner=720,9600
                for i in 1..1000
                    button Level_{i} kit/coin.png at={random(0, 720)},{i * 9}
                        sprite kit/sparkle.png rotation={random(0, 360)}
                        digits AtlasLabel_level "{i}" kit/digits_count.png
        file bubble.csb
            sprite Body kit/coin.png
                sprite Shine kit/sparkle.png
            clip idle 50
                Body scale sine 0:1 25:1.1 50:1
                Shine at sine 0:0,0 25:4,4 50:0,0
                Shine opacity 0:255 25:0 50:255
    )";
    content::nodes::compile({"bench.nodes", source}, nullptr, [](std::string_view name, std::string_view bytes) {
        content::writeFile(std::filesystem::path(PIPWICK_SCRATCH) / name, bytes);
    });
    files::setResourceRoot(PIPWICK_RESOURCES);
    files::addSearchPath("res");
}

// 3000 nodes, made and freed. Aim: far below 100 ms.
void mapSizedNodeFile(benchmark::State& state) {
    makeFiles();
    for (auto _ : state) {
        loadNode(kPage);
        // Draining within the loop puts the cost of freeing into the time, and keeps one pass's
        // nodes from piling up in the next.
        drainFramePool();
    }
}
BENCHMARK(mapSizedNodeFile)->Unit(benchmark::kMillisecond);

// Aim: no allocations.
void runningTimelines(benchmark::State& state) {
    // Each benchmark makes the files itself, so either can run alone.
    makeFiles();
    Scene& scene = startScene();
    for (int i = 0; i < state.range(); ++i) {
        Node* const bubble = loadNode(kBubble);
        Timeline* const timeline = loadTimeline(kBubble);
        scene.addChild(bubble);
        bubble->runAction(timeline);
        timeline->play("idle", true);
        timeline->setLastFrameCallback([] {});
    }
    // One update goes uncounted, so that work done only on the first frame is left out.
    Director::get().update();

    const size_t before = allocationCount();
    for (auto _ : state) Director::get().update();
    // Read before the counter is stored, since adding a counter may itself allocate. The figure is
    // the total for the whole loop, not for one frame.
    const size_t allocations = allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(runningTimelines)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
