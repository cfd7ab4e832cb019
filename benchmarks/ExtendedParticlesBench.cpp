// What a frame of the framework's extended particles costs, before drawing.
#include "benchmarks/Stage.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleSystemQuadExtend.h"

namespace bench {
namespace {

// Updating and filling the quads, with deaths and births in every frame. Aim: at most 3 ms.
void extendedParticles(benchmark::State& state) {
    using enum cc::ExtendParticleData::TimeLineType;
    auto& manager = cc::ExtendParticleDataManager::getInstance();
    manager.initTestData();
    cc::ExtendParticleData& data = *manager.getParticleDataByNamePath("test1");
    data.totalParticles = static_cast<int>(state.range());
    data.derivedEmissionRate = false;
    data.rotationIsDir = true;
    data.timelines[ParticleCount].points = {{0, data.totalParticles}};
    data.timelines[Life].points = {{0, 2}};
    data.timelines[LifeVar].points = {{0, 1.5f}};
    data.timelines[SizeScaleOverLife].points = data.timelines[AlphaOverLife].points = {{0, 0}, {20, 100}, {100, 0}};

    engine::Scene& scene = startScene();
    auto* system = ParticleSystemQuadExtend::create();
    system->initWithExtendParticalDataNamePath("test1");
    scene.addChild(system);
    for (auto _ : state) engine::Director::get().update();
    state.counters["quads"] = static_cast<double>(system->getQuads().size());
}
BENCHMARK(extendedParticles)->Arg(10'000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
