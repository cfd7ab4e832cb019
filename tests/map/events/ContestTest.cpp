// The weekly contest as the world map runs it, over several starts of the game at the dates that a player sets.
#include "shell/save/uiRms.h"
#include "shell/time/DataWContest.h"
#include "shell/time/uiDataTime.h"
#include "tests/map/MapVisit.h"

namespace {

// A contest pays its reward once, however often the clock goes back and forth between its days and the next week's.
TEST(Contest, ItsRewardIsPaidOnceWhereverTheClockIsSet) {
    constexpr const char* kDays[] = {"2026-02-28", "2026-03-01", "2026-03-02", "2026-02-28", "2026-03-01",
                                     "2026-03-02", "2026-02-26", "2026-03-01", "2026-03-07", "2026-03-08"};
    test::runGameAt("2026-02-20T10:00:00", [] {
        uiData::curCoin = 0;
        uiRms::writeRMS();
    });
    for (const char* day : kDays) {
        SCOPED_TRACE(day);
        const std::string time = fmt::format("{}T10:00:00", day);
        test::runGameAt(time, [&] {
            MapVisit visit(16);
            test::setClock(time);  // the driver starts its own clock
            uiDataTime::last28AllDays = uiTools::today();
            visit.enter();
            if (DataWContest::isInPhase(EventPhase::Ended)) {
                visit.tap("LayerMapV/Node_UI_Top/Button_9");
                visit.tap("LayerWeeklyReward/Button_2");
                visit.driver.runFrames(300);
            }
            visit.driver.visitBackground(1);
        });
    }
    // A player without a rank wins 3000 coins: for the week of 23 February, and for the week of 2 March.
    test::runGame([] { EXPECT_EQ(uiData::curCoin, 2 * 3000); });
}

}  // namespace
