// The gifts of the 28-day login calendar. Days count from 0.
#pragma once

#include "shell/tables/Table.h"

class DataDaily {
public:
    static constexpr int kDayCount = 28;

    static const DataDaily& getInstance() {
        static const DataDaily instance;
        return instance;
    }

    static int getGiftId(int day, int pair) { return getInstance().dailyData.rewardGood(day, pair); }
    static int getGiftNum(int day, int pair) { return getInstance().dailyData.rewardCount(day, pair); }

private:
    Table dailyData{"data/DataDaily28.json", 1, 6};
};
