/*
 * Plays a small written character and checks its bones, its pixels and the notices it sends. The
 * fixture writes the files, opens a scene and stands the character at kStand. Tests then set
 * animations on numbered tracks, run frames of a sixtieth of a second, and either read the pose
 * from the skeleton or take a picture with shoot. The later tests load files through the shared
 * managers, feed damaged ones to the loader and drive the two player classes. Audio observers and
 * posted notices outlast a call, so tests clear them or check that they die with their target.
 */
#include "zelCore/component/animation/Spine.h"

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "tests/support/BigEndian.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/zelCore/animation/Character.h"
#include "zelCore/component/animation/AniPlayer.h"
#include "zelCore/component/animation/ClipAniPlayer.h"
#include "zelCore/component/animation/SpineAniPlayer.h"
#include "zelCore/component/editorData/EditorDataManager.h"
#include "zelCore/component/editorData/SceneCommonDataManager.h"

using namespace engine;
using namespace test;
using cc::Spine;
using testing::ElementsAre;

namespace {

constexpr Vec2 kStand{300, 300};
constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // Compares by distance, so that rounding in the pose does not fail a test.
    return (arg - Vec2(x, y)).length() < 0.05f;
}

class SpineTest : public testing::Test {
protected:
    // The scene below is a member with an initializer, so it is running before this body begins.
    // The files must be written before create looks for them.
    SpineTest() {
        writeCharacter("pip", "pip");
        pip = Spine::create("pip");
        pip->setPosition(kStand);
        scene.addChild(pip);
    }

    // The place is in the skeleton's own space, without kStand. The bone must exist, as the result
    // of findBone is used unchecked.
    Vec2 bone(std::string_view name) const { return pip->findBone(name)->world.origin; }

    Scene& scene = startScene();
    Spine* pip = nullptr;
};

TEST_F(SpineTest, KeysPoseBonesAndMeshes) {
    pip->setAnimation(0, "wave", false);
    runFrames(20);  // 30 degrees.
    // The hand is 50 beyond the arm: 100 + 50 * cos 30 = 143.30 and 50 * sin 30 = 25.
    EXPECT_THAT(bone("hand"), IsAt(143.30f, 25));

    pip->setAnimation(1, "hop", false);
    pip->setAnimation(2, "flap", false);
    runFrames(15);
    EXPECT_THAT(bone("root"), IsAt(0, 40)) << "a stepped key holds";
    runFrames(15);
    // By now hop has lifted the root to 80. Once its track is cleared the root goes back to 0, or
    // the hand below would be at height 130.
    pip->clearTrack(1);
    runFrames(60);
    EXPECT_THAT(bone("hand"), IsAt(100, 50)) << "the last pose stays";
    std::vector<Vec2> cape;
    pip->getSkeleton()->computeVertices(*pip->findSlot("cape"), cape);
    // The first vertex is half of 150 on the root and half of the hand at (100, 50), which makes
    // (125, 25). The deform key starts at the fifth number, the x of the second vertex, and moves
    // it from 160 to 180.
    EXPECT_THAT(cape, ElementsAre(IsAt(125, 25), IsAt(180, 0), IsAt(150, 10)));
    EXPECT_EQ(pip->findSlot("body")->color.a, 0);

    // A quarter of the way along the curve, time is 19/64 and the value 10/64.
    pip->setAnimation(0, "ease", false);
    // Setting the time poses the bones at once, without a frame.
    pip->getSkeletonNode()->setTime(19.0f / 64);
    EXPECT_THAT(bone("root"), IsAt(15.625f, 0));
    pip->setSkeletonFlipX(true);
    EXPECT_THAT(bone("root"), IsAt(-15.625f, 0));
}

TEST_F(SpineTest, AQueuedAnimationFadesInAndListenersHearOfIt) {
    std::vector<std::string> heard;
    const auto note = [&heard](std::string what) {
        return [&heard, what](cc::TrackEntry& entry) { heard.push_back(what + Spine::getAnimationName(&entry)); };
    };
    std::vector<std::string> sounds;
    audio::setObserver([&sounds](audio::Id, std::string_view file) { sounds.emplace_back(file); });
    pip->setStartListener(note("start "));
    pip->setEndListener(note("end "));
    pip->setCompleteListener(note("complete "));
    pip->setEventNameListener([&heard](const std::string& name) { heard.push_back(name); });
    // The fade must be set before wave is queued. Wave starts after 0.1 s, so after 0.2 s it has
    // played for 0.1 s, half of its fade.
    pip->getState()->setMix("hop", "wave", 0.2f);
    pip->setAnimation(0, "hop", true);
    pip->addAnimation(0, "wave", true, 0.1f);

    runFrames(12);  // Half of the hop's 40, and half of the wave's 9 degrees.
    EXPECT_THAT(bone("root"), IsAt(0, 20));
    EXPECT_NEAR(pip->findBone("arm")->local.rotation, 4.5, 0.01);

    // Both animations loop. Breaking the track lets wave finish its pass, so 200 frames bring one
    // complete and not several.
    pip->breakTrack(0);
    runFrames(200);
    EXPECT_THAT(heard, ElementsAre("start hop", "start wave", "end hop", "step", "complete wave"));
    // The chirp event carries a sound: it reaches the audio observer and not the list of names.
    EXPECT_THAT(sounds, ElementsAre("sound/click.mp3"));
    audio::setObserver({});
}

TEST_F(SpineTest, TimeCanBeScaledPausedAndTurnedRound) {
    const auto angle = [this] { return pip->findBone("arm")->local.rotation; };
    pip->setAnimation(0, "wave", true);
    pip->setTimeScale(2);
    runFrames(10);
    pip->pauseAnimation();
    runFrames(10);
    // Ten frames at double speed are a third of a second, and a third of 90 is 30. The ten paused
    // frames add nothing.
    EXPECT_NEAR(angle(), 30, 0.01);
    pip->resumeAnimation();
    pip->reverseAnimation(0);
    runFrames(10);
    // 60 is a third of a second before the end of wave. Running back from the paused 30 would have
    // given 0.
    EXPECT_NEAR(angle(), 60, 0.01);
}

TEST_F(SpineTest, APostedNoticeDiesWithItsCharacter) {
    // The first listener is called directly, the second is posted for later and must not be
    // reached here.
    pip->setCompleteListener([](cc::TrackEntry&) {}, [](cc::TrackEntry&) { ADD_FAILURE(); });
    pip->setAnimation(0, "hop", false);
    runFrames(1);
    // Jumping past the end of hop completes it and leaves a notice waiting. Removing the character
    // and draining the pool then destroys it before the next frame could deliver that notice.
    pip->getSkeletonNode()->setTime(1);
    pip->removeFromParent();
    drainFramePool();
    runFrames(2);
}

TEST_F(SpineTest, ANodeOnASlotIsDrawnBetweenItsPictureAndTheNext) {
    auto* patch = create<ColorLayer>(kGreen);
    patch->setContentSize({100, 100});
    // Centres the patch on the bone. It reaches 50 to each side, between the face, which reaches
    // 20, and the body, which reaches 100.
    patch->setPosition({-50, -50});
    ASSERT_TRUE(pip->addSlotChild("body", patch));
    // There is no slot called tail, so the node is refused.
    EXPECT_FALSE(pip->addSlotChild("tail", create<Node>()));

    const Shot layered = shoot();
    EXPECT_TRUE(layered.shows(kStand, kBlue));
    EXPECT_TRUE(layered.shows(kStand + Vec2(35, 0), kGreen));
    EXPECT_TRUE(layered.shows(kStand + Vec2(75, 0), kRed));

    pip->setAnimation(0, "hide", false);
    const Shot clipped = shoot();
    EXPECT_TRUE(clipped.shows(kStand + Vec2(-75, 0), kRed));
    // The mask keeps what is left of the root, from -99 to 0, and ends with the body. The right
    // side of the body is cut away.
    EXPECT_TRUE(clipped.shows(kStand + Vec2(75, 0), kBlack));
    EXPECT_TRUE(clipped.shows(kStand + Vec2(35, 0), kGreen)) << "the clip has ended";

    pip->setAnimation(0, "turn", false);
    // The face is now drawn before the body, so the patch covers it.
    EXPECT_TRUE(shoot().shows(kStand, kGreen));

    pip->setAnimation(0, "hop", false);
    // The root has risen by 40 and the patch now ends at 90. Had it stayed, it would end at 50 and
    // this point would show the body.
    EXPECT_TRUE(shoot().shows(kStand + Vec2(0, 80), kGreen)) << "it follows the bone";

    EXPECT_EQ(pip->shiftSlotChild("body", true), patch);
    EXPECT_EQ(patch->getParent(), nullptr);
    EXPECT_FALSE(pip->setSkin("none"));
    ASSERT_TRUE(pip->setSkin("blush"));
    // The root is still 40 up, so this is the middle of the face, which the new skin paints red.
    EXPECT_TRUE(shoot().shows(kStand + Vec2(0, 40), kRed));
}

TEST_F(SpineTest, WhatIsOnASlotCanBeClippedToAStencilAndFadesWithTheCharacter) {
    auto* patch = create<ColorLayer>(kGreen, 255, Size{100, 100});
    patch->setPosition({-50, -50});
    pip->addSlotChild("body", patch);
    cc::SkeletonAnimation& skeleton = *pip->getSkeletonNode();
    // The right half of the patch, in the skeleton's space.
    auto* stencil = create<ColorLayer>(kWhite, 255, Size{100, 100});
    stencil->setPosition({0, -50});
    // An unknown slot and a missing stencil are both refused.
    EXPECT_FALSE(skeleton.clipStart("tail", stencil));
    EXPECT_FALSE(skeleton.clipStart("body", nullptr));

    ASSERT_TRUE(skeleton.clipStart("body", stencil));
    const Shot clipped = shoot();
    EXPECT_TRUE(clipped.shows(kStand + Vec2(35, 0), kGreen));
    // The stencil cuts the patch and leaves the body behind it whole.
    EXPECT_TRUE(clipped.shows(kStand + Vec2(-35, 0), kRed));
    skeleton.clipEnd("body");
    // Ending a clip on a slot that does not exist must do no harm.
    skeleton.clipEnd("tail");
    EXPECT_TRUE(shoot().shows(kStand + Vec2(-35, 0), kGreen));

    // Half of the character shows, and half of what it carries, over half of its body.
    pip->setOpacity(128);
    // The body gives a red of 128 over black. The patch at half strength halves that to 64 and
    // adds a green of 128.
    EXPECT_TRUE(shoot().shows(kStand + Vec2(-35, 0), {64, 128, 0}));
}

TEST(SpineFiles, ASharedAtlasAndActionsAreFoundByName) {
    writeCharacter("pip", "flock");
    writeResource("EFFECT/stray.json", kSkeleton);
    // The character has no atlas of its own name, so the map must lead to flock. It stands under
    // two atlases, of which this test writes flock alone. The empty entry and the Windows line
    // ends must not get in the way.
    writeResource("EFFECT/atlas.map", "other:pip\r\nflock:,wick,pip\r\n");
    const std::string boxes = shorts({1, 2, 11, 22, 0, 0, 5, 5});
    writeResource("ANIMATION/pip.sp", shorts({0, 2}) + counted("hop") + boxes + counted("wave") + boxes);
    cc::SceneCommonDataManager::getInstance().aniFileNames = {"pip"};

    auto& editor = cc::EditorDataManager::getInstance();
    const auto data = editor.getSpineAnimationDataBy("pip");
    ASSERT_TRUE(data);
    // Asking by number or by name gives the same object.
    EXPECT_EQ(editor.getSpineAnimationDataBy(0), data);
    EXPECT_EQ(data->getAttackBox(1, 0), Rect({1, 2}, {10, 20}));
    EXPECT_EQ(editor.getSpineAnimationDurationBy(0, 0), 0.5f);
    EXPECT_EQ(editor.getSpineAnimationDurationBy(0, 2), -1);
    // The skeleton file is there, but no atlas is named after it and the map does not list it.
    EXPECT_EQ(Spine::create("stray"), nullptr);
}

TEST(SpineFiles, DamagedOnesAreRefusedOrPlaySafely) {
    writeCharacter("pip", "pip");
    Scene& scene = startScene();
    const auto load = [](std::string_view json) {
        writeResource("EFFECT/pip.json", json);
        return cc::SpineAnimationData::createWithFileName("pip");
    };
    for (size_t length = 0; length < kSkeleton.size(); length += 37) EXPECT_FALSE(load(kSkeleton.substr(0, length)));

    Random random(1);
    for (int round = 0; round < 600; ++round) {
        std::string json(kSkeleton);
        // Mostly digits, so that it is still JSON.
        const size_t at = json.find_first_of("0123456789", random.below(static_cast<int>(json.size()) - 100));
        // Ten of the twelve characters are digits; the minus and the x can break a number.
        json[at] = "0123456789-x"[random.below(12)];
        const auto data = load(json);
        // Refusing the file is fine. If it loads, it has to play, with all of its animations at
        // once on separate tracks.
        if (!data) continue;
        auto& node = addTo<cc::SkeletonAnimation>(scene, data->getSkeletonData());
        int track = 0;
        for (const auto& animation : data->getSkeletonData()->animations) {
            node.getState().setAnimation(track++, animation.name, true);
        }
        runFrames(2);
        if (round % 50 == 0) shoot();
        node.removeFromParent();
    }

    // The text is cut before the size of the first picture. load writes the good skeleton again,
    // so a refusal is down to the atlas.
    writeResource("EFFECT/pip.atlas", kAtlas.substr(0, kAtlas.find("size: 12")));
    EXPECT_FALSE(load(kSkeleton));
}

TEST(AniPlayers, ASkeletonPlayerHasARateAndCollisionPolygons) {
    writeCharacter("pip", "pip");
    Scene& scene = startScene();
    auto* player = cc::SpineAniPlayer::create("pip", {.actionId = 0, .playType = cc::AniPlayType::Loop});
    scene.addChild(player);
    int passes = 0;
    player->setPlayOverFunction([&passes] { ++passes; });
    player->setPlayRate(2);
    runFrames(65);
    player->breakTrack(0);
    runFrames(120);
    // 65 frames at double rate are about 2.17 s, two full passes of a one-second animation. The
    // broken loop ends its third pass and starts no other.
    EXPECT_EQ(passes, 3);

    // The points are those of the file: the distance of the hand from the root is not added.
    EXPECT_THAT(player->getCollisionPolygons("hit"), ElementsAre(ElementsAre(IsAt(15, 4), IsAt(0, 0), IsAt(1, 1))));
    EXPECT_EQ(player->getCollisionPolygons("").size(), 2u);

    auto* empty = create<cc::SpineAniPlayer>();
    empty->breakTrack(0);
    EXPECT_FALSE(empty->addSlotChild("body", create<Node>()));
    EXPECT_FALSE(empty->shiftSlotChild("body", true));
}

TEST(AniPlayers, AClipPlayerChangesItsAnimationOnTheNextTurnIfItStillExists) {
    writeCharacter("pip", "pip");
    const cc::AnimationData::Action frames(3, {"EFFECT/page.png", {}});
    for (const int id : {1, 2}) cc::EditorDataManager::getInstance().addAnimationData(id, {{frames, frames}});
    Scene& scene = startScene();
    auto* player = cc::ClipAniPlayer::create({.animationId = 1, .actionId = 0});
    scene.addChild(player);

    // A change within the same animation takes effect at once.
    player->resetAnimation({.animationId = 1, .actionId = 1, .sequenceId = 2});
    EXPECT_EQ(player->getAnimationID().sequenceId, 2);
    // There is no data for 9. The change to 2 waits for the next frame, and until then the player
    // still reports 1.
    player->resetAnimation({.animationId = 9});
    player->resetAnimation({.animationId = 2, .actionId = 0});
    EXPECT_EQ(player->getAnimationID().animationId, 1);
    runFrames(1);
    EXPECT_EQ(player->getAnimationID(), (cc::AnimationID{.animationId = 2, .actionId = 0}));
    runFrames(7);
    EXPECT_EQ(player->getAnimationID().sequenceId, 1);

    // Leaves a change waiting and destroys the player before the frame that would make it.
    player->resetAnimation({.animationId = 1, .actionId = 0});
    player->removeFromParent();
    drainFramePool();
    runFrames(1);
}

}  // namespace
