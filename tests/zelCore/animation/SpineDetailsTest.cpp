/*
 * Tests the finer points of skeleton characters: action files, nodes on slots, audio events, the
 * order of tracks and collision polygons. The fixture writes the files of a character called
 * sprout before a test begins, and addSprout puts one into the scene. Tests that need another
 * action file, sound or skeleton write it first and load afterwards, since the loaders read from
 * the resources. Observers and message handlers are set for the whole program and hold references
 * to a test's local variables.
 */
#include <gmock/gmock.h>

#include "engine/platform/MessageBox.h"
#include "tests/engine/skeleton/Sprout.h"
#include "tests/support/BigEndian.h"
#include "tests/zelCore/animation/Character.h"
#include "zelCore/component/animation/Spine.h"
#include "zelCore/component/animation/SpineAniPlayer.h"
#include "zelCore/component/editorData/EditorDataManager.h"
#include "zelCore/component/editorData/SceneCommonDataManager.h"

using namespace cc;
using namespace test;
using engine::Node;
using engine::Vec2;
using testing::ElementsAre;

namespace {

class Characters : public Canvas {
protected:
    Characters() { writeSprout(); }

    Spine& addSprout() {
        Spine* sprout = Spine::create("sprout");
        scene->addChild(sprout);
        return *sprout;
    }

    EditorDataManager& editorData = EditorDataManager::getInstance();
};

TEST_F(Characters, ActionsAreNumberedByTheirFileAndADamagedOneIsRefused) {
    // One list of sounds comes first, for wave, and then two actions with eight numbers each.
    // Their order gives the action numbers: sing is 0 and dance is 1.
    const std::string file = shorts({1}) + counted("wave") + shorts({1}) + counted("swish") + shorts({3, 2}) +
                             counted("sing") + shorts({-1, 2, 3, 8, 0, 0, 0, 0}) + counted("dance") +
                             shorts({0, 0, 0, 0, 1, 1, 5, 5});
    writeResource("ANIMATION/sprout.sp", file);
    SceneCommonDataManager::getInstance().aniFileNames = {"sprout"};
    const auto data = editorData.getSpineAnimationDataBy(0);
    for (size_t length = 0; length < file.size(); ++length) {
        writeResource("cut.sp", file.substr(0, length));
        // Every shortened file is refused, and the checks below show that the data read before is
        // still there.
        EXPECT_FALSE(data->addSoundTimeLineData("cut.sp"));
    }
    EXPECT_EQ(data->getActionIndexByName("dance"), 1);
    // The file holds two corners and the box an origin and a size: from (-1, 2) to (3, 8) the size
    // is 3 - -1 = 4 by 8 - 2 = 6. The first four numbers are the attack box, the other four the
    // collision box.
    EXPECT_EQ(data->getAttackBox(0, 0), (engine::Rect{{-1, 2}, {4, 6}}));
    EXPECT_EQ(data->getCollisionBox(1, 0), (engine::Rect{{1, 1}, {4, 4}}));
    EXPECT_EQ(editorData.getSpineAnimationDurationBy(0, 0), 0.5f);
    // -1 means no duration. An action that the file lists can lack one too, as dance does; the
    // others are a number past the end, a negative one and an unknown class.
    for (const auto& [classId, action] : {std::pair{0, 1}, {0, 2}, {0, -1}, {1, 0}}) {
        EXPECT_EQ(editorData.getSpineAnimationDurationBy(classId, action), -1);
    }
}

TEST_F(Characters, ANodeOnASlotFollowsItsBoneAndColourAndLivesInTheScene) {
    Spine& sprout = addSprout();
    auto* badge = engine::create<engine::ColorLayer>(engine::kWhite, 255, engine::Size{4, 4});
    sprout.addSlotChild("grip", badge);
    EXPECT_TRUE(badge->isRunning());
    sprout.setAnimation(0, "curves", false);
    sprout.setAnimation(1, "reach", false);
    sprout.setPosition({-50, 50});
    runFrames(30);
    // The first -50 is the character's own position, the rest of x is the way to the badge. The
    // badge itself is white, so the dark red must come from its slot.
    EXPECT_TRUE(shoot().shows({-50 + 50 + 2 * 20 + 6, 57}, {128, 0, 0}));

    Node* second = engine::create<Node>();
    sprout.addSlotChild("grip", second);
    runFrames(1);
    // Nodes on a slot form a queue: the one added first comes off first, and the second then takes
    // its place.
    const Node* shifted = sprout.shiftSlotChild("grip", true);
    EXPECT_EQ(shifted, badge);
    EXPECT_FALSE(shifted->isRunning());
    EXPECT_EQ(sprout.getSlotChild("grip"), second);
    // The node is removed through the skeleton, and the character must see the same list.
    sprout.getSkeletonNode()->removeSlotNode("grip");
    EXPECT_TRUE(sprout.getSlotChildren("grip").empty());
}

TEST_F(Characters, AudioEventsPlayAndStopASoundAndReachNoListener) {
    // The bytes are copied as they lie in memory, which suits WAV on a little-endian machine.
    const auto number = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // One byte per sample at 8000 a second makes a minute of sound. It can't run out within the 35
    // frames below, so Stopped means that an event stopped it.
    constexpr uint32_t kSamples = 8000 * 60;
    writeResource("chirp.wav", "RIFF" + number(36 + kSamples) + "WAVEfmt " + number(16) + number(0x10001) +
                                   number(8000) + number(8000) + number(0x80001) + "data" + number(kSamples) +
                                   std::string(kSamples, 0));
    ASSERT_TRUE(engine::audio::openDevice());
    std::vector<engine::audio::Id> plays;
    engine::audio::setObserver([&](engine::audio::Id id, std::string_view) { plays.push_back(id); });

    Spine& sprout = addSprout();
    std::vector<std::string> events;
    sprout.setEventNameListener([&](const std::string& name) { events.push_back(name); });
    sprout.setAnimation(0, "sing", false);
    sprout.addAnimation(0, "wave", false);
    runFrames(5);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(engine::audio::getState(plays[0]), engine::audio::State::Playing);
    runFrames(30);
    EXPECT_EQ(engine::audio::getState(plays[0]), engine::audio::State::Stopped);
    // Audio events are kept from the name listener; step is an ordinary event and gets through.
    EXPECT_THAT(events, ElementsAre("step"));
    engine::audio::closeDevice();
}

TEST_F(Characters, TracksMustAnimateSlotsInOrder) {
    std::vector<std::string> shown;
    // Catches the message as text in place of showing a box.
    engine::setMessageBoxShower(
        [&](const std::string& text, const std::string& title) { shown.push_back(title + " " + text); });
    Spine& sprout = addSprout();
    sprout.setAnimation(0, "unfurl", false);
    sprout.setAnimation(1, "curves", false);
    EXPECT_TRUE(sprout.getSkeletonNode()->checkTrackIndex(1, "curves"));
    sprout.setAnimation(2, "peek", false);
    EXPECT_FALSE(sprout.getSkeletonNode()->checkTrackIndex(2, "peek"));
    // One message must be there after both setting peek and asking about it directly.
    EXPECT_THAT(shown, ElementsAre("Error Animation trackIndex! Spine:2:peek"));
    // The handler refers to the local list above, so it has to go before the test ends.
    engine::setMessageBoxShower({});
}

TEST_F(Characters, CollisionPolygonsAreScaledAboutTheRootBone) {
    writeSprout(R"({"bones": [{"name": "root", "x": 10, "scaleX": 2}],
        "slots": [{"name": "a", "bone": "root", "attachment": "head"}, {"name": "b", "bone": "root", "attachment": "red"},
                  {"name": "c", "bone": "root", "attachment": "foot"}],
        "skins": [{"name": "default", "attachments": {"b": {"red": {}},
            "c": {"foot": {"type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 1, 1, 2, 2, 3]}},
            "a": {"head": {"type": "boundingbox", "vertexCount": 1, "vertices": [15, 4]}}}}]})");
    const auto* player = SpineAniPlayer::create("sprout", {});
    // The root is at x 10 and doubles widths, so 15 becomes 10 + (15 - 10) * 2 = 20. The height
    // stays 4.
    EXPECT_THAT(player->getCollisionPolygons("head"), ElementsAre(ElementsAre(Vec2(20, 4))));
    // An empty name asks for all bounding boxes. The head comes before the foot although the skin
    // lists them the other way round, the plain picture is left out, and the odd seventh number of
    // the foot is dropped.
    EXPECT_THAT(player->getCollisionPolygons(""), ElementsAre(testing::SizeIs(1), testing::SizeIs(3)));

    // A player that was given no skeleton must bear these calls and answer false or empty.
    auto* empty = engine::create<SpineAniPlayer>();
    empty->breakTrack(0);
    empty->setPlayRate(2);
    EXPECT_FALSE(empty->addSlotChild("a", engine::create<Node>()));
    EXPECT_FALSE(empty->shiftSlotChild("a", false));
    EXPECT_TRUE(empty->getCollisionPolygons("").empty());
}

}  // namespace
