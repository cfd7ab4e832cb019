/*
 * Plays the clips of a small node file and checks poses, frame events and completions by stepping
 * frames by hand. The fixture writes the file, loads its node into a running scene and runs a
 * timeline on it, in that order, since each step uses the one before. Its callbacks count
 * completions in ends and collect frame events in events, which the tests read between steps. The
 * clips lie one after another on a single frame line, slide from 0 to 10 and fade from 10 to 30,
 * and the expected frame numbers rest on that.
 */
#include <gmock/gmock.h>

#include "engine/timeline/NodeFiles.h"
#include "tests/engine/timeline/NodeSources.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using test::runFrames;
using testing::ElementsAre;
using testing::HasSubstr;

class TimelineTest : public testing::Test {
protected:
    TimelineTest() {
        test::writeNodeFiles(R"(
            file a.csb
                node Frame size=100,100 anchor=0.5,0.5
                    node Box at=10,20 opacity=200
                clip slide 10
                    Box x 0:~ end:~100
                    event 0 first
                    event 5 middle
                    event end last
                clip fade 20
                    Box opacity 0:0 end:100
                    event 0 fading
        )");
        // These are plain pointers: a test that removes root from the scene must not use root or
        // box afterwards.
        root = loadNode("a.csb");
        box = root->find("Box");
        scene.addChild(root);
        timeline = run(*root, "a.csb");
        timeline->setLastFrameCallback([this] { ++ends; });
        timeline->setFrameEventCallback([this](std::string_view event) { events.emplace_back(event); });
    }

    // Attaches a timeline without starting a clip. Calling it again puts a further timeline on the
    // same node.
    static Timeline* run(Node& node, std::string_view file) {
        Timeline* const timeline = loadTimeline(file);
        node.runAction(timeline);
        return timeline;
    }

    // Its frame's anchor lies at 50.
    float slid() const { return box->getPosition().x - 60; }

    // Initialised before the constructor's body runs, which needs the scene to add root to it.
    Scene& scene = test::startScene();
    Node* root;
    Node* box;
    Timeline* timeline;
    int ends = 0;
    std::vector<std::string> events;
};

TEST_F(TimelineTest, AClipTakesItsLengthEndsOnItsLastPoseAndCanBePlayedAgain) {
    // The second round shows that a finished clip leaves nothing behind that would spoil a new
    // start.
    for (const int play : {1, 2}) {
        timeline->play("slide", false);
        EXPECT_EQ(slid(), 0);
        runFrames(9);
        EXPECT_FLOAT_EQ(slid(), 90);
        EXPECT_EQ(ends, play - 1);
        runFrames(1);
        EXPECT_EQ(ends, play);
        // Resuming a finished clip must neither move the pose nor report the end again.
        timeline->resume();
        runFrames(30);
        EXPECT_EQ(slid(), 100);
        EXPECT_EQ(ends, play);
        // The exchange empties the list, so the second round is judged by its own three events.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("first", "middle", "last"));
    }
}

TEST_F(TimelineTest, ALongStepReportsEveryLoopAndEvent) {
    timeline->play("slide", true);
    // One step of 23 frames over a clip of 10 makes two full loops and 3 frames of a third: two
    // ends, a third "first", and 3 * 10 = 30 points.
    timeline->setSpeed(23);
    runFrames(1);
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(events, ElementsAre("first", "middle", "last", "first", "middle", "last", "first"));
    EXPECT_FLOAT_EQ(slid(), 30);
}

TEST_F(TimelineTest, AnotherClipRestoresWhatClipsKeyAndTouchesNothingElse) {
    timeline->play("slide", true);
    runFrames(4);
    // slide keys x alone, so this y has to last through the change of clip. Moving box to another
    // parent does not detach it from the timeline either.
    box->setPositionY(7);
    scene.addChild(box);
    timeline->play("fade", false);
    // After 4 frames x was 60 + 40 = 100; starting fade puts it back to the 60 of the file.
    EXPECT_EQ(box->getPosition(), Vec2(60, 7));
    runFrames(20);
    EXPECT_EQ(box->getOpacity(), 100);
    EXPECT_EQ(ends, 1);
    timeline->play("slide", true);
    EXPECT_EQ(box->getOpacity(), 200);
}

TEST_F(TimelineTest, ClipsLieOnOneFrameLine) {
    // Pausing on a frame shows its pose but reports no event: the single "middle" expected below
    // comes from the later run.
    timeline->pauseAt(5);
    runFrames(3);
    EXPECT_EQ(slid(), 50);
    // Frame 10 is the end of slide and the start of fade, and fade's first key decides the
    // opacity.
    timeline->pauseAt(10);
    EXPECT_EQ(box->getOpacity(), 0);
    timeline->pauseAt(999);
    EXPECT_EQ(box->getOpacity(), 100);
    runFrames(1);
    EXPECT_EQ(ends, 0);

    // 26 frames lead from 3 to 29. One more reaches the end at 30, and the loop returns to 3,
    // where it began, not to 0.
    timeline->playFrom(3, true);
    runFrames(26);
    EXPECT_EQ(timeline->getCurrentFrame(), 29);
    runFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
    EXPECT_THAT(events, ElementsAre("middle", "last", "fading"));
}

TEST_F(TimelineTest, AnUnknownClipLeavesThePlayingOneAlone) {
    timeline->play("slide", false);
    runFrames(5);
    timeline->play("dance", true);
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("dance")));
    // If the failed call had switched looping on, slide would end at 10 and again at 20, and two
    // ends would be counted.
    runFrames(20);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTest, ACallbackMayReplaceItselfAndStartAnotherClip) {
    timeline->play("slide", true);
    // The callback replaces itself while it runs, then still reads this and note. The note is too
    // long for a string's inline storage, so reading it after its closure was destroyed would be
    // likely to show.
    timeline->setLastFrameCallback([this, note = std::string(100, 'x')] {
        timeline->setLastFrameCallback(nullptr);
        timeline->play("fade", true);
        timeline->setLastFrameCallback([this] { ++ends; });
        events = {note};
    });
    runFrames(10);
    EXPECT_THAT(events, ElementsAre(std::string(100, 'x')));
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    // 40 frames are two loops of fade, counted by the callback set last.
    runFrames(40);
    EXPECT_EQ(ends, 2);
}

TEST_F(TimelineTest, ACallbackThatRemovesTheNodeIsTheLastAndNothingLeaks) {
    const int nodes = Node::liveCount();
    timeline->play("slide", true);
    // The step covers five loops, so the callback would run five times if removal did not end the
    // step.
    timeline->setSpeed(50);
    timeline->setLastFrameCallback([this] {
        root->removeFromParent();
        ++ends;
    });
    runFrames(2);
    EXPECT_EQ(ends, 1);
    // The three nodes are the loaded root, Frame and Box.
    EXPECT_EQ(Node::liveCount(), nodes - 3);
}

TEST_F(TimelineTest, AnEventThatStartsAnotherClipDropsTheRestOfItsOwn) {
    timeline->play("slide", false);
    timeline->setSpeed(50);
    timeline->setFrameEventCallback([this](std::string_view event) {
        events.emplace_back(event);
        // The step would go on past slide's end. Switching clips here drops "last" and the
        // completion, and fade's own "fading" is not reported within this step.
        if (event == "middle") timeline->play("fade", false);
    });
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("first", "middle"));
    EXPECT_EQ(ends, 0);
}

TEST_F(TimelineTest, AMissingFileStillCompletes) {
    Node* const empty = loadNode("gone.csb");
    scene.addChild(empty);
    Timeline* const missing = run(*empty, "gone.csb");
    missing->setLastFrameCallback([this] { ++ends; });
    missing->play("anything", false);
    // The end must come with a later frame and not from inside play.
    EXPECT_EQ(ends, 0);
    runFrames(5);
    EXPECT_EQ(ends, 1);
    // One error is for the node and one for the timeline; playing a clip adds no third.
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("gone.csb"), HasSubstr("gone.csb")));
}

TEST_F(TimelineTest, ForgottenTimelinesDoNotPileUpButHeldAndAwaitedOnesStay) {
    timeline->play("fade", false);
    const RefPtr<Timeline> held = run(*root, "a.csb");
    for (int i = 0; i < 10; ++i) {
        run(*root, "a.csb")->pauseAt(i);
        runFrames(1);
    }
    // Twelve timelines were run on root. The one still playing and the held one stay, and of the
    // ten paused ones a single one is left.
    EXPECT_EQ(root->getActionCount(), 3);
    EXPECT_EQ(held->getTarget(), root);
    runFrames(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTest, NestedInstancesPlayByThemselvesUntilTheGameTakesOver) {
    test::writeNodeFiles(R"(
        file outer.csb
            instance Left a.csb play=slide
            instance Right res/a.csb play
    )");
    Node* const outer = loadNode("outer.csb");
    scene.addChild(outer);
    Node& left = outer->require("Left");
    // Left loops slide, so frame 12 is frame 2 and x is 60 + 20. Right plays the whole line, so 12
    // is 2 frames into fade: 100 * 2 / 20 = 10.
    runFrames(12);
    EXPECT_FLOAT_EQ(left.find("Box")->getPosition().x, 80);
    EXPECT_EQ(outer->require("Right").find("Box")->getOpacity(), 10);

    // Once a timeline is run on the instance from outside, its own playing must stop, or x would
    // leave 60 + 50.
    run(left, "a.csb")->pauseAt(5);
    runFrames(1);
    EXPECT_EQ(left.find("Box")->getPosition().x, 110);
}

TEST_F(TimelineTest, AnotherFilesTimelineFindsItsNodesByName) {
    test::writeNodeFiles(R"(
        file other.csb
            node Box
            node Extra
            clip turn
                Box rotation 0:45
                Extra rotation 0:45
    )");
    // Extra does not exist under root. That is reported, and the track for Box is applied all the
    // same.
    run(*root, "other.csb")->play("turn", false);
    EXPECT_EQ(box->getRotation(), 45);
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("Extra")));
}

TEST_F(TimelineTest, AlwaysTracksRunWithoutATimelineAndSurvivePooling) {
    test::writeNodeFiles(R"(
        file rays.csb
            node Rays
                always 36
                    rotation 0:0 end:360 delay=6
    )");
    Node* const rays = loadNode("rays.csb");
    scene.addChild(rays);
    // 6 frames of delay and 1 of turning at 360 / 36 = 10 degrees a frame.
    runFrames(7);
    EXPECT_NEAR(rays->find("Rays")->getRotation(), 10, 0.01);
    rays->removeFromParent();
    scene.addChild(rays);
    // 44 frames in all, less the delay, are 38, which is one turn and 2 frames. Starting over when
    // added again would give 31 frames, or 310 degrees.
    runFrames(37);
    EXPECT_NEAR(rays->find("Rays")->getRotation(), 20, 0.01);
}

}  // namespace
}  // namespace engine
