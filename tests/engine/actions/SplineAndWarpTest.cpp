/*
 * Checks points along spline moves, and where skews, scales and 3D turns put a node's corner. Both
 * tests compare with positions worked out by hand, to within 0.01.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

testing::AssertionResult near(Vec2 actual, Vec2 expected) {
    if (actual.distanceTo(expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ")";
}

TEST(Splines, PassThroughTheirPointsAndBulgeByTheirTension) {
    Scene& scene = test::startScene();
    const std::vector<Vec2> corner = {{0, 0}, {160, 0}, {160, 160}};
    Node& round = test::addTo(scene);
    Node& straight = test::addTo(scene);
    Node& single = test::addTo(scene);
    straight.setPosition({5, 5});
    round.runAction(act::catmullRomTo(1, corner));
    straight.runAction(act::splineBy(1, corner, 1));
    single.runAction(act::splineTo(1, {{7, 8}}, 0.5f));

    // Frame 15 is the middle of the first leg. With the first point doubled as its neighbour, the
    // Catmull-Rom midpoint has x = (9 * 160 - 160) / 16 = 80 and y = -160 / 16 = -10. Tension 1
    // removes the bulge, leaving (80, 0) plus the start at (5, 5).
    test::runFrames(15);
    EXPECT_TRUE(near(round.getPosition(), {80, -10}));
    EXPECT_TRUE(near(straight.getPosition(), {85, 5}));
    test::runFrames(15);
    EXPECT_TRUE(near(round.getPosition(), {160, 0}));
    test::runFrames(30);
    EXPECT_EQ(round.getPosition(), Vec2(160, 160));
    EXPECT_TRUE(near(straight.getPosition(), {165, 165}));
    EXPECT_TRUE(near(single.getPosition(), {7, 8}));
    EXPECT_EQ(act::catmullRomBy(1, {}), nullptr);
}

TEST(Warps, ShowInTheTransformAndKeepTheAnchorInPlace) {
    Scene& scene = test::startScene();
    // The anchor is the centre and lies at the origin, so the untouched corner is at (10, 10).
    // Skewed by 45 degrees, its x gains its height, 10 + 10 = 20; turned by 60 about x, its height
    // becomes 10 * cos 60 = 5.
    const std::pair<RefPtr<TimedAction>, Vec2> cases[] = {
        {act::skewTo(0.1f, {45, 0}), {20, 10}},
        {act::skewBy(0.1f, {0, 45}), {10, 20}},
        {act::rotate3DTo(0.1f, {60, 0, 0}), {10, 5}},
        {act::rotate3DBy(0.1f, {0, 180, 90}), {10, 10}},
        {act::together(act::scale3DBy(0.1f, {2, 3, 4}), act::rotate3DBy(0.1f, {0, 60, 0})), {10, 30}},
    };
    for (const auto& [action, topRight] : cases) {
        Node& node = test::addTo(scene);
        node.setContentSize({20, 20});
        node.setAnchorPoint({0.5f, 0.5f});
        node.runAction(action);
        test::runFrames(6);
        EXPECT_TRUE(near(node.convertToWorldSpace({20, 20}), topRight));
        EXPECT_TRUE(near(node.convertToNodeSpace({}), {10, 10}));
    }
}

}  // namespace
