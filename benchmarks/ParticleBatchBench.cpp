// Many particle systems on one texture, each beside a picture of another, as bubbles with their trails are: drawn each
// by itself, or together in a batch. The engine's systems, and the framework's extended ones.
#include "benchmarks/Stage.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleSystemQuadExtend.h"

using namespace engine;

namespace bench {
namespace {

// 200 systems of up to 20 particles make at most 4000 particles in a frame.
constexpr int kSystems = 200;
constexpr int kParticles = 20;
constexpr const char* kPicture = "glint.png";

// Builds the description in memory instead of reading a file. A rate of 20 with a lifespan of 1
// keeps about 20 particles alive, which is just maxParticles. Figures changed here need the same
// change in makeExtendedSystem, or the two benchmarks no longer compare like with like.
ParticleSystem* makeSystem() {
    Value::Dict description{{"textureFileName", Value(std::string(kPicture))}};
    for (const auto& [key, number] : std::initializer_list<std::pair<const char*, double>>{{"maxParticles", kParticles},
                                                                                           {"particleLifespan", 1},
                                                                                           {"duration", -1},
                                                                                           {"emissionRate", 20},
                                                                                           {"speed", 40},
                                                                                           {"angleVariance", 180},
                                                                                           {"startParticleSize", 16},
                                                                                           {"startColorRed", 1},
                                                                                           {"startColorAlpha", 1}}) {
        description.emplace(key, Value(number));
    }
    return create<ParticleSystem>(Value(description), "particles/");
}

// The same, as an emitter of the particle editor.
ParticleSystemQuadExtend* makeExtendedSystem() {
    using enum cc::ExtendParticleData::TimeLineType;
    auto& manager = cc::ExtendParticleDataManager::getInstance();
    // A reference into the map: the first call finds an empty pointer and fills the entry in
    // place, and later calls reuse it. All extended systems thus share one description, found
    // again below by the name "bench".
    auto& data = manager.particleData["bench"];
    if (!data) {
        data = std::make_shared<cc::ExtendParticleData>();
        data->namePath = "bench";
        data->totalParticles = kParticles;
        data->textureFile = std::string("particles/") + kPicture;
        for (const auto& [type, value] :
             std::initializer_list<std::pair<cc::ExtendParticleData::TimeLineType, float>>{{ParticleCount, kParticles},
                                                                                           {Life, 1},
                                                                                           {Speed, 40},
                                                                                           {SpeedScaleOverLife, 100},
                                                                                           {AngleVar, 180},
                                                                                           {StartSize, 16},
                                                                                           {SizeScaleOverLife, 100},
                                                                                           {StartRed, 255},
                                                                                           {StartAlpha, 255},
                                                                                           {EndRed, 255},
                                                                                           {EndAlpha, 255}}) {
            // Equal values at 0 and 100 keep the setting constant along the timeline.
            data->timelines[type].points = {{0, value}, {100, value}};
        }
    }
    auto* system = ParticleSystemQuadExtend::create();
    system->initWithExtendParticalDataNamePath("bench");
    return system;
}

// Updating and drawing a frame, with GL's share. The argument is 1 for the batch.
template <class System>
void drawSystemsOnOneTexture(benchmark::State& state, System* (*make)()) {
    files::setResourceRoot(PIPWICK_RESOURCES);
    files::addSearchPath("res");
    Scene& scene = startScene();
    const bool batched = state.range() == 1;
    Random random;
    // 4 * 4 pixels of 4 bytes are the 64 bytes, all 255, so opaque white. Being a texture of its
    // own, it differs from the one the particles use.
    const Picture marker = Picture::whole(create<Texture>(Image{4, 4, std::vector<uint8_t>(64, 255)}));
    ParticleBatchNode* batch = nullptr;
    for (int i = 0; i < kSystems; ++i) {
        const Vec2 place(random.unit() * kScreen.width, random.unit() * kScreen.height);
        Sprite* sprite = create<Sprite>();
        sprite->setPicture(marker);
        sprite->setPosition(place);
        // Unbatched, the scene's children alternate between sprite and system, so the texture
        // changes from each child to the next. Batched, only the batch stands among the sprites,
        // right after the first one, and it holds all 200 systems.
        scene.addChild(sprite);
        System* system = make();
        system->setPosition(place);
        if (!batched) {
            scene.addChild(system);
            continue;
        }
        // Made only once the first system exists, because the batch takes its texture from that
        // system. The later systems must use the same texture, which holds here because each comes
        // from the same `make`.
        if (!batch) {
            batch = create<ParticleBatchNode>(system->getBatchTexture());
            scene.addChild(batch);
        }
        batch->addChild(system);
    }
    Director& director = Director::get();
    // Lets the systems emit for a while before timing, so that the first passes don't measure
    // nearly empty ones.
    for (int i = 0; i < 60; ++i) director.update();
    // One untimed drawing takes the cost of first use, such as uploading textures, out of the
    // loop.
    renderer().drawScreen(kScreen);

    for (auto _ : state) {
        director.update();
        renderer().drawScreen(kScreen);
        // Without the wait, GL's work could run on into a later pass or past the end of the loop.
        renderer().waitUntilDrawn();
    }
    // This is the count for the last frame drawn, not a sum over the passes.
    state.counters["draw_calls"] = renderer().getDrawCallCount();
}

void particleSystemsOnOneTexture(benchmark::State& state) {
    drawSystemsOnOneTexture(state, &makeSystem);
}
// The two arguments give two results to compare: 0 adds each system to the scene by itself, 1 puts
// them all in the batch.
BENCHMARK(particleSystemsOnOneTexture)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

void extendedSystemsOnOneTexture(benchmark::State& state) {
    drawSystemsOnOneTexture(state, &makeExtendedSystem);
}
BENCHMARK(extendedSystemsOnOneTexture)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
