/*
 * Draws shapes into a DrawNode on a small canvas and reads the pixels back, to check their place,
 * their tint and the effect of the node's own opacity and position.
 */
#include "engine/render/DrawNode.h"
#include "tests/engine/render/Canvas.h"

using namespace engine;
using namespace test;

namespace {

using Shapes = Canvas;

constexpr ColorF kRedF{1, 0, 0, 1};
constexpr ColorF kBlueF{0, 0, 1, 1};

TEST_F(Shapes, AreFilledInTheNodesSpaceAndTintedByIt) {
    auto& node = addTo<DrawNode>(*scene);
    node.drawSolidRect({20, 10}, {0, 0}, kRedF);
    node.drawSolidCircle({45, 5}, 5, 0, 50, kBlueF);
    EXPECT_EQ(bottomRow(), "rr..b.");

    node.clear();
    // Stretched to 20 points across; half transparent, and the node fades it by half again.
    node.drawSolidCircle({30, 5}, 5, 360, 50, {2, 1}, {0, 0, 1, 0.5f});
    // Alpha 0.5 times 128/255 is about a quarter, so blue 255 shows as 64.
    node.setOpacity(128);
    const Shot shot = shoot();
    EXPECT_TRUE(shot.shows({15, 5}, kBlack));
    EXPECT_TRUE(shot.shows({25, 5}, {0, 0, 64}));
    EXPECT_TRUE(shot.shows({35, 5}, {0, 0, 64}));

    node.setOpacity(255);
    // The ellipse spanned x 20 to 40 and now spans 0 to 20.
    node.setPosition({-20, 0});
    const Shot moved = shoot();
    EXPECT_TRUE(moved.shows({5, 5}, {0, 0, 128}));
    EXPECT_TRUE(moved.shows({25, 5}, kBlack));
    node.clear();
    // Two segments enclose no area, so the node stays empty.
    node.drawSolidCircle({10, 5}, 5, 0, 2, kRedF);
    EXPECT_TRUE(node.isEmpty());
    EXPECT_EQ(bottomRow(), "......");
}

}  // namespace
