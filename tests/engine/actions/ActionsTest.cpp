/*
 * Runs actions on a node frame by frame and checks positions, angles and calls at known moments. A
 * frame is a sixtieth of a second, so expected values can be worked out from frame counts. The
 * note actions append numbers to calls, which records the order in which parts of a sequence ran.
 */
#include "engine/actions/Actions.h"

#include <gmock/gmock.h>

#include "tests/support/Stage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

struct Actions : testing::Test {
    Node& node = addTo(startScene());
    std::vector<int> calls;

    TimedAction* note(int number) {
        return act::call([this, number] { calls.push_back(number); });
    }

    // Waits for the other actions on the node too. The limit of 1000 frames ends the wait for one
    // that never finishes.
    int framesToFinish(Action* action) {
        node.runAction(action);
        int frames = 0;
        for (; node.getActionCount() > 0 && frames < 1000; ++frames) runFrames(1);
        return frames;
    }
};

}  // namespace

TEST_F(Actions, TakeTheirTimeAndEndExactlyOnTarget) {
    // At 1e4 floats are about 0.001 apart, so adding the distance to the start would miss 0.7; the
    // last step has to set the target itself.
    node.setPosition({0.1f, 1e4f});
    node.setVisible(false);
    EXPECT_EQ(framesToFinish(act::ease(Ease::ElasticOut, act::moveTo(0.15f, {7.3f, 0.7f}))), 9);
    EXPECT_EQ(node.getPosition(), Vec2(7.3f, 0.7f));
    EXPECT_EQ(framesToFinish(act::scaleTo(0, 0.3f)), 1);
    EXPECT_EQ(node.getScale(), Vec2(0.3f, 0.3f));
    EXPECT_EQ(framesToFinish(act::together(act::fadeOut(0.1f), act::repeat(act::rotateBy(0.1f, 10), 5))), 30);
    EXPECT_EQ(node.getOpacity(), 0);
    EXPECT_EQ(node.getRotation(), 50);
    EXPECT_EQ(framesToFinish(act::sequence()), 1);
}

TEST_F(Actions, ALongStepRunsEveryCallInOrder) {
    node.runAction(act::sequence(note(1), act::delay(0.1f), act::repeat(act::sequence(note(2), act::delay(0.1f)), 2),
                                 act::together(note(3), act::delay(0.1f)), note(4)))
        ->step(5);
    EXPECT_THAT(calls, ElementsAre(1, 2, 2, 3, 4));
}

TEST_F(Actions, OvershootNeitherSkipsNorRepeatsACall) {
    for (const Ease curve : {Ease::BackIn, Ease::BackOut, Ease::ElasticInOut, Ease::BounceOut}) {
        calls.clear();
        node.setPosition({});
        const auto half = [] { return act::moveBy(0.5f, {50, 0}); };
        // These curves run past their ends or reach them early, but the third call must still wait
        // for the last of the 60 frames.
        node.runAction(act::ease(curve, act::sequence(note(1), half(), note(2), half(), note(3))));
        runFrames(59);
        EXPECT_THAT(calls, ElementsAre(1, 2));
        runFrames(1);
        EXPECT_THAT(calls, ElementsAre(1, 2, 3));
        EXPECT_EQ(node.getPosition(), Vec2(100, 0));
    }
}

TEST_F(Actions, MovesAddUp) {
    node.runAction(act::moveBy(0.5f, {30, 0}));
    framesToFinish(act::bezierBy(1, {0, 90}, {50, 90}, {10, 20}));
    EXPECT_LT(node.getPosition().distanceTo({40, 20}), 1e-3f);
}

TEST_F(Actions, RotateTakesTheShortWayAndSpinTheLong) {
    node.setRotation(350);
    // From 350 to 10 is 20 degrees the short way; a quarter of it gives 355, read as -5.
    node.runAction(act::rotateTo(1, 10));
    runFrames(15);
    EXPECT_NEAR(node.getRotation(), -5, 1e-3);
    node.stopAllActions();
    node.setRotation(1900);
    // The start of 1900 counts as 1900 - 5 * 360 = 100, and halfway from 100 to 1900 is 1000.
    node.runAction(act::spinTo(1, 1900));
    runFrames(30);
    EXPECT_NEAR(node.getRotation(), 1000, 1e-2);
}

TEST_F(Actions, BlinkRestoresVisibilityEvenWhenCutShort) {
    node.runAction(act::sequence(act::blink(1, 2)), 7);
    runFrames(5);
    EXPECT_FALSE(node.isVisible());
    node.stopActionByTag(7);
    EXPECT_TRUE(node.isVisible());
}

TEST_F(Actions, ACloneSharesNothingWithARunningOriginal) {
    Node& other = addTo(*node.getParent());
    Action* original = node.runAction(act::forever(act::sequence(act::moveBy(0.25f, {10, 0}), note(1))));
    runFrames(20);
    other.runAction(original->clone());
    runFrames(30);
    // The clone starts its own first round: 30 frames are two rounds, 20 units and 2 calls. The
    // original has run 50 frames, 3.33 rounds, for 33.3 units and 3 calls.
    EXPECT_NEAR(other.getPosition().x, 20, 1e-3);
    EXPECT_NEAR(node.getPosition().x, 100 / 3.0f, 1e-3);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(Actions, AnEndlessRoundOfNoLengthRunsOnceAFrame) {
    // A round that takes no time would otherwise repeat without end inside one frame.
    node.runAction(act::forever(note(1)));
    runFrames(3);
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Easing, MatchesTheStandardCurves) {
    const std::pair<Ease, float> atAQuarter[] = {{Ease::SineOut, 0.38268f},   {Ease::QuadInOut, 0.125f},
                                                 {Ease::BackOut, 0.81741f},   {Ease::CircleIn, 0.03175f},
                                                 {Ease::BounceOut, 0.47266f}, {Ease::ElasticOut, 0.91161f},
                                                 {Ease::PowerOut, 0.5f}};
    for (const auto& [curve, expected] : atAQuarter) EXPECT_NEAR(eased(curve, 0.25f), expected, 1e-4) << int(curve);
}
