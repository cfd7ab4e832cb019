/*
 * Exercises the settings, quit and achievement dialogs through their buttons and their public
 * steps. Each test prepares the player's static data, opens a dialog and looks at what became
 * visible, what was saved or which page was asked for. The medal tests rest on cupLevel and
 * collectCup, which turn a row of the reward table into a level and mark that level's cup as
 * taken.
 */
#include "dialogs/LayerAchieve.h"
#include "dialogs/LayerExitGame.h"
#include "dialogs/LayerMapSet.h"
#include "engine/platform/Links.h"
#include "shell/tables/DataRewardLevel.h"
#include "shell/ui/Screen.h"
#include "tests/dialogs/Purse.h"

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

using Menus = RewardTest;

int cupLevel(int row) {
    return DataRewardLevel::getLevelNumber(row);
}

void collectCup(int row) {
    // Levels count from 1 and the map data from 0, so the cup of level 20 is marked at index 19.
    uiData::addMapControlData(cupLevel(row) - 1, MapControlKind::RewardCup, Mark::Done);
}

TEST_F(Menus, SettingsSwitchTheMusicAndOpenTheirPages) {
    std::vector<std::string> opened;
    engine::setLinkOpener([&](const std::string& address) { opened.push_back(address); });
    open<LayerMapSet>();
    for (const int button : {1, 3, 5, 6, 7}) tap(fmt::format("Button_{}", button));
    // The opener holds a reference to the local list, so it has to be taken out before the test
    // returns.
    engine::setLinkOpener({});
    EXPECT_FALSE(uiData::getMusic());
    EXPECT_THAT(opened, ElementsAre(EndsWith("about.html"), EndsWith("about.html"), EndsWith("privacy.html"),
                                    EndsWith("terms.html")));
    tap("Button_4");
    EXPECT_TRUE(isShown("LayerMapSet/LayerRate"));
}

TEST_F(Menus, QuittingSavesWhatIsStillOwed) {
    // Nothing in the test pays the 700 coins before the tap, so finding them in the save shows
    // that quitting settled them.
    const auto debt = owe({{GoodType::Coins, 700}});
    open<LayerExitGame>();
    tap("Button_2");
    EXPECT_EQ(savedCoins(), 700);
}

TEST_F(Menus, MedalsTakeTheUncollectedCupsAndEarnedOnesKeepTheirLevels) {
    auto& levels = uiData::achievementLvs;
    EXPECT_EQ(LayerAchieve::getNextOpenLv(), cupLevel(0));
    // A copy, whereas levels is a reference to the live array that later calls change.
    const auto first = levels;
    for (const int slot : {0, 2, 19}) {
        uiData::achievementInfo[slot] = 1;
        collectCup(slot);
    }
    // The cups of rows 0, 2 and 19 are gone, which leaves row 1 as the first one open.
    EXPECT_EQ(LayerAchieve::getNextOpenLv(), cupLevel(1));
    EXPECT_EQ(levels, first);

    open<LayerAchieve>();
    tap("ScrollView_a/Button_0");
    EXPECT_FALSE(isShown("ObjEffectExp"));
    tap("ScrollView_a/Button_1");
    EXPECT_EQ(textAt("ObjEffectExp/AtlasLabel_num"), std::to_string(cupLevel(1)));

    for (int row = 0; row < DataRewardLevel::getRowCount(); ++row) collectCup(row);
    EXPECT_EQ(LayerAchieve::getNextOpenLv(), LayerAchieve::kNoLevel);
    for (size_t slot = 0; slot < levels.size(); ++slot) {
        // With no cup left, unearned slots lose their level, while slots 0, 2 and 19 keep the one
        // they had.
        EXPECT_EQ(levels[slot], uiData::achievementInfo[slot] ? first[slot] : LayerAchieve::kNoLevel);
    }
}

// The list opens at its foot. Whatever the screen, each medal then in view under the header is whole.
TEST_F(Menus, MedalsOpenWithNoRowCutByTheHeader) {
    for (const engine::Size screen :
         {engine::Size{720, 1280}, {1080, 2340}, {1080, 2400}, {1536, 2048}, {720, 1400}, {1920, 1080}, {1440, 3200}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        engine::Director::get().setScreenSize(screen);
        // The design has to be fitted to the new size before the list opens, since the list is
        // laid out on opening.
        fitDesignToScreen();
        auto& list = open<LayerAchieve>();
        const engine::Node& plank = *list.require("Node_UI_Top").getChildren().front();
        const float headerFoot = plank.convertToWorldSpace({}).y;
        int whole = 0;
        for (size_t slot = 0; slot < uiData::achievementInfo.size(); ++slot) {
            const auto& medal = list.require(fmt::format("Button_{}", slot));
            const auto& plate = medal.getChildren().front();
            const float top = medal.convertToWorldSpace({0, medal.getContentSize().height}).y;
            const float foot = plate->convertToWorldSpace({}).y;
            // A medal must lie wholly below the header's foot or wholly above it. With the foot at
            // 1000, a medal from 950 to 1100 would be cut and fails both halves.
            EXPECT_TRUE(top <= headerFoot || foot >= headerFoot) << slot;
            whole += top <= headerFoot && foot >= 0;
        }
        EXPECT_GE(whole, 9);
        list.removeFromParent();
    }
    // The director is shared, so later tests would otherwise run on the last size of the loop.
    engine::Director::get().setScreenSize({720, 1280});
    fitDesignToScreen();
}

TEST_F(Menus, TheSettingsOpenTheRateAndQuitDialogsOverThemselvesAndTheMedalsCloseByTheirStep) {
    auto& settings = open<LayerMapSet>();
    settings.ShowLayerRate();
    settings.ShowExitGame();
    runFrames(5);
    EXPECT_TRUE(isShown("LayerMapSet/LayerRate"));
    EXPECT_TRUE(isShown("LayerMapSet/LayerExitGame"));

    auto& medals = open<LayerAchieve>();
    medals.uiExitActionEnd(&medals);
    runFrames(2);
    EXPECT_FALSE(isShown("LayerAchieve"));
}

}  // namespace
