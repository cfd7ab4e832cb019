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
    uiData::curMapID = 7;
    open<LayerLevelRequstFirst>(0);
    tap("Button_0");
    EXPECT_EQ(takeDestination(), SceneId::Level);
    EXPECT_EQ(uiData::curMapID, 0);
    EXPECT_EQ(uiData::getCoins(), coins);
}

}  // namespace
