/*
 * Checks two festival dialogs: one starts the newest level or, after the last, pays a reward, and
 * the other names the festival's days. Both depend on the state in DataFestival, which
 * setStartFestival has to set up first.
 */
#include "map/events/LayerFatherDay.h"
#include "map/events/LayerFestivalInfo.h"
#include "shell/time/DataFestival.h"
#include "tests/dialogs/Purse.h"

using namespace test;

namespace {

using SpareDialogs = RewardTest;
using News = DialogTest;

TEST_F(SpareDialogs, TheFestivalsProgressStartsItsNewestLevelAndPaysAfterTheLast) {
    DataFestival::setStartFestival();
    uiData::curMapID = 25;
    DataFestival::curFMaxmapID = 15;
    open<LayerFatherDay>();
    EXPECT_EQ(textAt("Button_1/AtlasLabel_num"), "16");
    tap("LayerFatherDay/Button_1");
    EXPECT_EQ(takeDestination(), SceneId::Level);
    EXPECT_EQ(DataFestival::curFmapID, 15);

    // With all levels won there is none left to start. The purse is compared after both buttons
    // have been tried, so the two visits together must pay the reward once.
    DataFestival::curFMaxmapID = DataFestival::kLevelCount;
    for (const char* button : {"Button_0", "Button_2"}) {
        open<LayerFatherDay>();
        tap(button);
        runFrames(30);
        EXPECT_FALSE(DataFestival::isInFestivalMode);
        EXPECT_EQ(uiData::curMapID, 25);
    }
    EXPECT_EQ(
        Purse::saved(),
        Purse::of({{GoodType::Coins, 5000}, {GoodType::AddTime, 1}, {SkillId::LongLine, 3}, {SkillId::Rainbow, 3}}));
    open<LayerFatherDay>();
    EXPECT_FALSE(isShown("Button_2"));
}

TEST_F(News, TheFestivalEndsOnThe30thOrInFebruaryThe28th) {
    for (const auto& [now, days] :
         {std::pair{"2027-02-03T10:00:00", "2.1/2.28"}, {"2027-07-03T10:00:00", "7.1/7.30"}}) {
        // The clock is set first, as the festival started next takes its month from it.
        setClock(now);
        DataFestival::setStartFestival();
        open<LayerFestivalInfo>();
        EXPECT_EQ(textAt("AtlasLabel_day"), days);
        tap("Button_2");
        tap("Button_1");
        EXPECT_FALSE(isShown("LayerFestivalInfo"));
    }
}

}  // namespace
