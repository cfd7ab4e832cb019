/*
 * Opens the first level's dialog, drives it by its button, its public steps and its story, and
 * checks which scene it asks for and what it leaves in uiData::curMapID. The tests that start the
 * level write its files first.
 */
#include "map/LayerLevelRequstFirst.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;

namespace {

using Story = DialogTest;

TEST_F(Story, StartsTheFirstLevelFreeOfCharge) {
    writeResource("map/level_mode.json", "[[], [1,1]]");
    writeResource("map/level_1.json",
                  R"([[], [0,2,20,1,0,1,2,3,1,2,3], [], [0,"11_100/"], [0,"11_100/"], [0,1], [0,11,0]])");
    const int coins = uiData::getCoins();
    // A value other than 0 makes the dialog's own change to level 0 visible.
    uiData::curMapID = 7;
    open<LayerLevelRequstFirst>(0);
    tap("Button_0");
    EXPECT_EQ(takeDestination(), SceneId::Level);
    EXPECT_EQ(uiData::curMapID, 0);
    EXPECT_EQ(uiData::getCoins(), coins);
}

// The ways that the dialog keeps to start its level, or to leave, and the story that would come before it.
TEST_F(Story, EveryWayInStartsTheLevelAndTheStoryEndsInIt) {
    // An empty destination stands for a way that must lead to no scene; curMapID must then keep
    // its 7.
    struct Case {
        std::string_view name;
        std::function<void(LayerLevelRequstFirst&)> act;
        std::optional<SceneId> destination;
    };
    const Case kCases[] = {
        {"level", [](LayerLevelRequstFirst& dialog) { dialog.gotoSceneLevel(); }, SceneId::Level},
        {"game run", [](LayerLevelRequstFirst& dialog) { dialog.ShowGameRun(3, 5); }, SceneId::Level},
        {"button",
         [](LayerLevelRequstFirst& dialog) {
             // The callback gets the button itself, as from a tap. The next case passes the
             // dialog, which is no button, and must not start the level.
             dialog.menuItemsCallback(drive::findNode("LayerLevelRequstFirst/Button_0"), engine::TouchEvent::Ended);
         },
         SceneId::Level},
        {"no button of its own",
         [](LayerLevelRequstFirst& dialog) { dialog.menuItemsCallback(&dialog, engine::TouchEvent::Ended); },
         std::nullopt},
        {"leave", [](LayerLevelRequstFirst& dialog) { dialog.uiExitActionEnd(&dialog); }, std::nullopt},
        {"story",
         [](LayerLevelRequstFirst& dialog) {
             dialog.StartStoryAni();
             for (int clip = 0; clip < LayerLevelRequstFirst::kStoryClips; ++clip) dialog.EndOfNextStory();
         },
         SceneId::Level},
        {"story before its last clip",
         [](LayerLevelRequstFirst& dialog) {
             dialog.StartStoryAni();
             // Counting from 1 ends one clip fewer than the case above. As no scene may be asked
             // for here, the start has to hang on the last clip.
             for (int clip = 1; clip < LayerLevelRequstFirst::kStoryClips; ++clip) dialog.EndOfNextStory();
         },
         std::nullopt},
    };
    writeResource("map/level_mode.json", "[[], [1,1]]");
    writeResource("map/level_1.json",
                  R"([[], [0,2,20,1,0,1,2,3,1,2,3], [], [0,"11_100/"], [0,"11_100/"], [0,1], [0,11,0]])");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A case that starts the level leaves 0 here, so 7 is set again for each.
        uiData::curMapID = 7;
        auto& dialog = open<LayerLevelRequstFirst>(0);
        c.act(dialog);
        EXPECT_EQ(takeDestination(), c.destination);
        EXPECT_EQ(uiData::curMapID, c.destination ? 0 : 7);
        EXPECT_FALSE(isShown("LayerLevelRequstFirst"));
    }
}

TEST_F(Story, TheStoryTakesThePlaceOfTheButton) {
    auto& dialog = open<LayerLevelRequstFirst>(0);
    dialog.StartStoryAni();
    EXPECT_FALSE(isShown("Node_Effect"));
    EXPECT_FALSE(isShown("Button_0"));
}

}  // namespace
