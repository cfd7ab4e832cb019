#include "map/LayerLevelRequstFirst.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;

namespace {

using Story = DialogTest;

TEST_F(Story, StartsTheFirstLevelFreeOfCharge) {
    const int coins = uiData::getCoins();
    uiData::curMapID = 7;
    open<LayerLevelRequstFirst>(0);
    tap("Button_0");
    EXPECT_EQ(takeDestination(), SceneId::Level);
    EXPECT_EQ(uiData::curMapID, 0);
    EXPECT_EQ(uiData::getCoins(), coins);
}

}  // namespace
