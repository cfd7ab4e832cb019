// Many particle systems on one texture, each beside a picture of another, as bubbles with their trails are: drawn each
// by itself, or together in a batch.
#include "benchmarks/Stage.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kSystems = 200;

ParticleSystem* makeSystem() {
    Value::Dict description{{"textureFileName", Value(std::string("glint.png"))}};
    for (const auto& [key, number] : std::initializer_list<std::pair<const char*, double>>{{"maxParticles", 20},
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

// Updating and drawing a frame, with GL's share. The argument is 1 for the batch.
void particleSystemsOnOneTexture(benchmark::State& state) {
    files::setResourceRoot(PIPWICK_RESOURCES);
    files::addSearchPath("res");
    Scene& scene = startScene();
    const bool batched = state.range() == 1;
    Random random;
    const Picture marker = Picture::whole(create<Texture>(Image{4, 4, std::vector<uint8_t>(64, 255)}));
    ParticleBatchNode* batch = nullptr;
    for (int i = 0; i < kSystems; ++i) {
        const Vec2 place(random.unit() * kScreen.width, random.unit() * kScreen.height);
        Sprite* sprite = create<Sprite>();
        sprite->setPicture(marker);
        sprite->setPosition(place);
        scene.addChild(sprite);
        ParticleSystem* system = makeSystem();
        system->setPosition(place);
        if (!batched) {
            scene.addChild(system);
            continue;
        }
        if (!batch) {
            batch = create<ParticleBatchNode>(system->getPicture().texture.get());
            scene.addChild(batch);
        }
        batch->addChild(system);
    }
    Director& director = Director::get();
    for (int i = 0; i < 60; ++i) director.update();
    renderer().drawScreen(kScreen);

    for (auto _ : state) {
        director.update();
        renderer().drawScreen(kScreen);
        renderer().waitUntilDrawn();
    }
    state.counters["draw_calls"] = renderer().getDrawCallCount();
}
BENCHMARK(particleSystemsOnOneTexture)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
