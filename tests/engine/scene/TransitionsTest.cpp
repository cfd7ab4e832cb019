#include <set>

#include "engine/scene/Transitions.h"
#include "tests/engine/render/Canvas.h"

using namespace engine;
using namespace test;

namespace {

class Transitions : public Canvas {
protected:
    // From red to green in 100 frames. Both have a blue corner, to show how they lie.
    static void begin(TransitionKind kind) {
        fill(startScene(), kRed);
        Director::get().replaceScene(fill(*create<Scene>(), kGreen), createTransition(kind, 100 * kFrameSeconds));
        runFrames(1);
    }

    static Scene* fill(Scene& scene, Color color) {
        addTo<ColorLayer>(scene, color);
        addTo<ColorLayer>(scene, kBlue).setPosition({10, 80});
        return &scene;
    }
};

}  // namespace

TEST_F(Transitions, EachGoesFromTheOldSceneToTheNewInItsOwnWay) {
    std::set<std::vector<uint8_t>> ways;
    for (int kind = 0; kind < kTransitionKindCount; ++kind) {
        SCOPED_TRACE(kind);
        begin(static_cast<TransitionKind>(kind));
        EXPECT_EQ(bottomRow(), "rrrrrr");
        EXPECT_TRUE(shoot().shows({30, 90}, kBlue));
        runFrames(35);
        EXPECT_TRUE(ways.insert(shoot().image.pixels).second);
        runFrames(64);
        const Color last = shoot().at({25, 35});
        EXPECT_GT(last.g, last.r + 200);
    }
    EXPECT_FALSE(createTransition(static_cast<TransitionKind>(-1), 1));
    EXPECT_FALSE(createTransition(static_cast<TransitionKind>(kTransitionKindCount), 1));
}

TEST_F(Transitions, AFadePassesThroughItsColour) {
    begin(TransitionKind::FadeBlack);
    for (const Color color : {Color{128, 0, 0}, kBlack, Color{0, 128, 0}, kGreen}) {
        runFrames(25);
        EXPECT_TRUE(shoot().shows({5, 5}, color));
    }
}
