/*
 * Plays particle paths on a node frame by frame and checks where the node gets to, how long the
 * run lasts and how often its events fire. The fixture keeps one path in the shared manager. A
 * test fills in its points and flags first, then calls run() to start it on a new node, steps the
 * frames and reads the node. Expected values count on 60 frames a second, so a point of 0.1 s
 * takes six frames.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/support/Stage.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleGroup.h"

using namespace engine;
using namespace test;

namespace {

struct ParticlePaths : testing::Test {
    cc::ExtendParticleDataManager& manager = cc::ExtendParticleDataManager::getInstance();
    // Assigning a whole new value clears what an earlier test left under this name in the shared
    // manager.
    cc::PathData& path = manager.paths["p"] = {.name = "p", .repeatCount = 3};
    Scene& scene = startScene();

    Node& run() {
        auto& node = addTo<cc::ParticleLayer>(scene);
        manager.runPathToNode("p", &node);
        return node;
    }
};

TEST_F(ParticlePaths, PassesAddUpUnlessEachStartsAnew) {
    path.points = {{.time = 0.1f, .moveBy = {10, 0, 0}}};
    // The 33 frames last 0.55 s, or 5.5 passes of 0.1 s. A loop reaches 5.5 * 10 = 55 when its
    // passes add up, and 5 when each goes back to the start. Without the loop the run ends after 3
    // passes, at 30.
    const std::tuple<bool, bool, float> cases[] = {
        {true, false, 55}, {true, true, 5}, {false, true, 30}, {false, false, 30}};
    for (const auto& [loop, regenerate, x] : cases) {
        path.loop = loop;
        path.regenerate = regenerate;
        Node& node = run();
        runFrames(33);
        EXPECT_NEAR(node.getPosition().x, x, 0.01f) << loop << regenerate;
        node.stopActionByTag(cc::ParticleNode::kPathTag);
        EXPECT_EQ(node.getActionCount(), 0);
    }
    path.easeType = cc::EaseType{31};
    EXPECT_EQ(run().getActionCount(), 0);
}

TEST_F(ParticlePaths, EveryPassThatStartsAnewDrawsItsOwnValuesHoweverManyThereAre) {
    path.points = {{.time = kFrameSeconds, .moveByVariance = {10, 0, 0}}};
    path.regenerate = true;
    path.repeatCount = 600;
    Node& node = run();
    std::vector<float> moves;
    for (float x = node.getPosition().x; moves.size() < 600; x = node.getPosition().x) {
        runFrames(1);
        moves.push_back(node.getPosition().x - x);
    }
    int repeated = 0;
    // Values reused after 256 passes would match in nearly all of these 343 pairs, while separate
    // draws come this close only by chance, hence the limit of 5.
    for (size_t pass = 1; pass + 256 < moves.size(); ++pass) {
        repeated += std::abs(moves[pass] - moves[pass + 256]) < 0.01f;
    }
    EXPECT_LT(repeated, 5);
    EXPECT_EQ(node.getActionCount(), 0);
}

// The whole run is as long as its passes, though each draws its own length: it neither jumps at the end nor idles.
TEST_F(ParticlePaths, ARunOfPassesThatStartAnewLastsAsLongAsThey) {
    path.points = {{.time = 0.1f, .timeVariance = 0.05f, .moveBy = {1, 0, 0}}};
    path.regenerate = true;
    path.repeatCount = 300;
    Node& node = run();
    std::vector<float> xs = {node.getPosition().x};
    while (node.getActionCount() > 0 && xs.size() < 6000) {
        runFrames(1);
        xs.push_back(node.getPosition().x);
    }
    ASSERT_GE(xs.size(), 4u);
    EXPECT_NEAR(xs.back(), 300, 0.01f);
    EXPECT_LT(xs.end()[-1] - xs.end()[-2], 1);     // Passes left over would all end in the last frame.
    EXPECT_GT(xs.end()[-2] - xs.end()[-4], 0.1f);  // Every frame of the last pass moves the node.
}

// Only the first passes of a very long run are measured, and the rest are taken to go on as they went.
TEST_F(ParticlePaths, AVeryLongRunOfVariedPassesStartsAtOnce) {
    path.points = {{.time = 0.1f, .timeVariance = 0.05f, .moveBy = {1, 0, 0}}};
    path.regenerate = true;
    path.repeatCount = 2'000'000'000;
    path.easeType = cc::EaseType::QuadIn;
    Node& node = run();
    const auto* whole = dynamic_cast<const TimedAction*>(node.getActionByTag(cc::ParticleNode::kPathTag));
    ASSERT_NE(whole, nullptr);
    // 2e9 passes of 0.1 s on average make 2e8 s; the estimate may be 1% off.
    EXPECT_NEAR(whole->getDuration() / 2e8f, 1, 0.01f);
}

TEST_F(ParticlePaths, APassOfNoLengthRunsOnceAFrame) {
    int fired = 0;
    manager.eventHandlers[7] = [&](auto&&...) { ++fired; };
    path.points = {{.events = {{.kind = 7}}}};
    path.repeatCount = 2'000'000'000;
    for (int form = 0; form < 4; ++form) {
        path.loop = form & 1;
        path.regenerate = form & 2;
        fired = 0;
        Node& node = run();
        runFrames(10);
        EXPECT_EQ(fired, 10) << form;
        // The path is still running here, and its events would be counted in the next form too.
        node.removeFromParent();
    }
}

TEST_F(ParticlePaths, TheTextFormGivesEveryKindOfStep) {
    const std::string fields =
        "1&0.1&0&30&8&9&0&0&0&0&1&1&0&0&0&0&2&2&0&0&0&0&"
        "1&1&0&10&0&20&0&0&0&0&1&4&2&3&1&0&0&0&1&1&0&5&6&0&0&";
    // An event takes five parts between # signs: the first point has two events, the second only
    // four parts and so none. The third point has one & too many and is dropped, as is the junk.
    path.parseStringToPathPointData(fields + "7#a#1#2.5#b#8#c#0#0#d|" + fields + "7#a#1#2|" + fields + "&|junk");
    ASSERT_EQ(path.points.size(), 2u);
    ASSERT_EQ(path.points[0].events.size(), 2u);
    EXPECT_EQ(path.points[0].events[0].floatValue, 2.5f);
    EXPECT_TRUE(path.points[1].events.empty());

    path.repeatCount = 1;
    Node& node = run();
    // Twelve frames play both points. Moves of (8, 9), turns of (10, 0, 20) and skews of (5, 6)
    // add up, but the scale is a target and stays (2, 3).
    runFrames(12);
    EXPECT_EQ(node.getPosition(), Vec2(16, 18));
    EXPECT_EQ(node.getRotation3D(), (Vec3{20, 0, 40}));
    EXPECT_EQ(node.getScale(), Vec2(2, 3));
    EXPECT_EQ(node.getSkew(), Vec2(10, 12));
}

}  // namespace
