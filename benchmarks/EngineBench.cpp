// What the engine itself costs: against the floor, and with many sprites in motion.
#include "benchmarks/Allocations.h"
#include "benchmarks/Floor.h"
#include "benchmarks/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kFrames = 600;

// The parent holds the sprite once it is added, so the returned reference lasts as long as the
// sprite stays there.
Sprite& addSprite(Node& parent, const Picture& picture, Vec2 position) {
    Sprite* sprite = create<Sprite>();
    sprite->setPicture(picture);
    sprite->setPosition(position);
    parent.addChild(sprite);
    return *sprite;
}

// Aim: a ratio of at most 1.3.
void floorThroughEngine(benchmark::State& state) {
    Scene& scene = startScene();
    for (const auto& [picture, area] : floorPictures()) addSprite(scene, picture, area.center());
    const auto frame = [] {
        Director::get().update();
        renderer().drawScreen(kScreen);
    };

    // Before any timing, one engine frame is read back and compared with the floor drawn directly.
    // The ratio means something only if both draw the same picture.
    frame();
    const Image drawn = renderer().readPixels();
    drawFloor();
    // Allows for small rounding differences: 100 and 102 pass as equal, 100 and 103 do not.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (!std::ranges::equal(drawn.pixels, renderer().readPixels().pixels, close)) {
        return state.SkipWithError("the engine's picture is not the floor's");
    }
    compareWithFloor(state, frame);
}
BENCHMARK(floorThroughEngine)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// Updating and batching, without GL's share. Aim: at most 0.5 ms, and no allocations.
void movingSprites(benchmark::State& state) {
    Scene& scene = startScene();
    Random random;
    const auto anywhere = [&] { return Vec2(random.unit() * kScreen.width, random.unit() * kScreen.height); };
    const auto glide = [&] { return act::ease(Ease::SineInOut, act::moveTo(random.between(0.5f, 2), anywhere())); };
    for (int i = 0; i < state.range(); ++i) {
        Sprite& sprite = addSprite(scene, floorPictures().back().picture, anywhere());
        sprite.setScale(0.25f);
        sprite.setRotation(random.between(0, 360));
        // The targets are drawn once, when the actions are made, so after its first glide each
        // sprite moves to and fro between two points for the whole run.
        sprite.runAction(act::forever(act::sequence(glide(), glide())));
    }
    Director& director = Director::get();
    director.update();
    renderer().drawScreen(kScreen);  // Uploads the texture.

    size_t allocations = 0;
    for (auto _ : state) {
        // Ending the last frame, waiting for it to be drawn and beginning the next stay outside
        // the timing, which leaves only the update and the draw calls.
        state.PauseTiming();
        renderer().endFrame();
        renderer().waitUntilDrawn();
        renderer().beginFrame({{}, kScreen}, kScreen);
        state.ResumeTiming();

        const size_t before = allocationCount();
        director.update();
        director.draw(renderer());
        // Adds only what this thread allocated during the update and the draw, not what the steps
        // around them use.
        allocations += allocationCount() - before;
    }
    // Closes the frame that the last round began.
    renderer().endFrame();
    // The total over all frames, not an average, so a single allocation in 600 frames still shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}
// The argument is the number of sprites, which the setup reads through state.range().
BENCHMARK(movingSprites)->Arg(2000)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
