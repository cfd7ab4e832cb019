#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "engine/skeleton/SkeletonNode.h"
#include "tests/engine/skeleton/Sprout.h"

using namespace engine;
using namespace engine::skeleton;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return arg.distanceTo({x, y}) < 0.01f;
}

class SkeletalAnimation : public Canvas {
protected:
    void SetUp() override {
        writeSprout();
        const auto data = readSprout();
        ASSERT_TRUE(data);
        node = &addTo<SkeletonNode>(*scene, data);
        state = &node->getState();
        for (const auto& [type, word] :
             {std::pair{EventType::Start, "start"}, {EventType::Complete, "complete"}, {EventType::End, "end"}}) {
            node->setListener(type, [this, what = word](TrackEntry& entry, const Event*) {
                heard += fmt::format("{}:{} ", what, entry.animation.name);
            });
        }
        node->setListener(EventType::Event,
                          [this](TrackEntry&, const Event* event) { heard += fmt::format("{} ", event->intValue); });
    }

    Vec2 hand() { return node->getSkeleton().findBone("hand")->world.origin; }
    const Placement& arm() { return node->getSkeleton().findBone("arm")->local; }
    std::string takeHeard() { return std::exchange(heard, ""); }

    SkeletonNode* node = nullptr;
    AnimationState* state = nullptr;
    std::string heard;
};

TEST_F(SkeletalAnimation, BonesCarryTheirChildrenAndHoldTheLastPose) {
    EXPECT_THAT(hand(), IsAt(30, 5));
    state->setAnimation(0, "wave", false);
    runFrames(20);
    EXPECT_THAT(hand(), IsAt(10 + 17.32, 5 + 10));  // 30 degrees.
    runFrames(100);
    EXPECT_THAT(hand(), IsAt(10, 25));
    node->getSkeleton().setFlipX(true);
    EXPECT_THAT(hand(), IsAt(-10, 25));

    EXPECT_FALSE(state->setAnimation(0, "fly", true));
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("fly")));
    EXPECT_EQ(takeHeard(), "start:wave 7 8 complete:wave ");
}

TEST_F(SkeletalAnimation, KeysAreCurvedSteppedAndTurnTheShortWay) {
    state->setAnimation(0, "curves", false);
    node->update(19.0f / 64);  // A quarter of the way along, this curve is at (19/64, 10/64).
    EXPECT_THAT(arm().position, IsAt(10 + 10, 5));
    EXPECT_NEAR(arm().rotation, 350 + 20 * 19.0 / 64, 0.01);
    EXPECT_THAT(arm().scale, IsAt(2, 1));
    EXPECT_NEAR(node->getSkeleton().findSlot("grip")->color.a, 45.0 / 64, 0.001);
}

TEST_F(SkeletalAnimation, AMixFadesOutWhatOnlyTheOldAnimationKeys) {
    state->setMix("reach", "wave", 0.5f);
    state->setAnimation(0, "reach", true);
    state->setAnimation(0, "wave", false);
    node->update(0.25f);
    EXPECT_THAT(arm().position, IsAt(10 + 20, 5));
    EXPECT_NEAR(arm().rotation, 22.5 / 2, 0.01);
    node->update(0.25f);
    EXPECT_THAT(arm().position, IsAt(10, 5));
    EXPECT_EQ(takeHeard(), "start:reach start:wave 7 end:reach 8 ");

    state->setAnimation(1, "reach", false);
    EXPECT_THAT(hand(), IsAt(50 + 14.142, 5 + 14.142)) << "a higher track adds what it keys";
}

TEST_F(SkeletalAnimation, AQueueRunsAlikeInShortFramesAndInOneLongOne) {
    node->setTimeScale(2);
    for (const int frames : {90, 1}) {
        state->setAnimation(0, "reach", true);
        state->addAnimation(0, "wave", false);
        state->addAnimation(0, "wave", true, 1.5f);
        for (int i = 0; i < frames; ++i) node->update(1.51f / frames);
        EXPECT_NEAR(arm().rotation, 0.52 * 90, 0.01);
        state->clearTrack(0);
        EXPECT_EQ(
            takeHeard(),
            "start:reach complete:reach start:wave end:reach 7 8 complete:wave start:wave end:wave 7 8 end:wave ");
    }
}

TEST_F(SkeletalAnimation, EachPassFiresItsEventsOnceAndAListenerMayChangeEverything) {
    state->setAnimation(0, "wave", true);
    runFrames(110);
    EXPECT_EQ(takeHeard(), "start:wave 7 8 complete:wave 7 8 ");

    node->setListener(EventType::Complete, [this](TrackEntry&, const Event*) {
        node->setListener(EventType::Complete, {});
        state->clearTrack(0);
        node->removeFromParent();
        heard += "gone ";
    });
    runFrames(200);
    EXPECT_EQ(takeHeard(), "gone 7 end:wave ");
}

TEST_F(SkeletalAnimation, DrawsInOrderWithSkinsAndClipping) {
    EXPECT_EQ(bottomRow(), "brr...");
    EXPECT_EQ(shoot().drawCalls, 1);
    for (const auto& [animation, row] : {std::pair{"duck", "rrr..."}, {"unfurl", "bbgg.."}, {"peek", "b.r..."}}) {
        state->setAnimation(0, animation, false);
        EXPECT_EQ(bottomRow(), row) << animation;
    }
    EXPECT_FALSE(node->getSkeleton().setSkin("winter"));
    EXPECT_TRUE(node->getSkeleton().setSkin("spring"));
    EXPECT_EQ(bottomRow(), "r.r.g.") << "the hat lies behind the end of the clipping";
}

TEST_F(SkeletalAnimation, ConstraintsArePassedOverAndSaidToBe) {
    writeSprout(R"({"bones": [{"name": "root"}], "ik": [{"name": "knee"}]})");
    EXPECT_TRUE(readSprout());
    EXPECT_THAT(takeLog(), testing::Contains(HasSubstr("knee")));
}

TEST_F(SkeletalAnimation, DamagedFilesAreRefusedOrPlayWithoutHarm) {
    const std::pair<std::string_view, std::string_view> kDamage[] = {{R"("parent": "arm")", R"("parent": "hand")"},
                                                                     {"0,2,3]", "0,2,4]"},
                                                                     {"1, 2,10,5,1", "1, 3,10,5,1"},
                                                                     {R"("offset": -1)", R"("offset": 2)"},
                                                                     {R"("offset": 2)", R"("offset": 9)"},
                                                                     {R"("vertexCount": 8)", R"("vertexCount": 9)"},
                                                                     {R"("path": "dot")", R"("path": "dash")"},
                                                                     {"ff0000ff", "red"}};
    for (const auto& [sound, damaged] : kDamage) {
        writeResource("EFFECT/sprout.json", std::string(kSprout).replace(kSprout.find(sound), sound.size(), damaged));
        EXPECT_FALSE(readSprout()) << damaged;
    }
    for (size_t length = 0; length < kSprout.size(); length += 37) {
        writeResource("EFFECT/sprout.json", kSprout.substr(0, length));
        EXPECT_FALSE(readSprout());
    }

    std::mt19937 random(1);
    const auto garble = [&random](std::string_view sound) {
        std::string text(sound);
        const size_t digit = text.find_first_of("0123456789", random() % text.size());
        if (digit != text.npos) text[digit] = "0123456789-\n"[random() % 12];
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        writeResource("EFFECT/sprout.json", garble(kSprout));
        writeResource("EFFECT/sprout.atlas", garble(kSproutAtlas));
        const auto data = readSprout();
        if (!data) continue;
        auto& garbled = addTo<SkeletonNode>(*scene, data);
        for (int track = 0; const Animation& animation : data->animations) {
            garbled.getState().setAnimation(track++, animation.name, true);
        }
        garbled.update(0.7f);
        shoot();
        garbled.removeFromParent();
    }
    takeContentErrors();  // Of pages that garbling named.
}

}  // namespace
