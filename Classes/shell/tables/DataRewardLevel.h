// The gifts in the world map's reward cups: one row for each cup, by rising level number.
#pragma once

#include "shell/tables/Table.h"

class DataRewardLevel {
public:
    static const DataRewardLevel& getInstance();

    static int getRowCount() { return getInstance().table_.rowCount(); }
    // A level's number is its index + 1.
    static int getLevelNumber(int row) { return getInstance().table_.at(row, 0); }
    // The row of that level number, or 0 when it has none.
    static int getDataPos(int levelNumber);

    static int getGiftId(int row, int pair) { return getInstance().table_.rewardGood(row, pair); }
    static int getGiftNum(int row, int pair) { return getInstance().table_.rewardCount(row, pair); }

private:
    Table table_{"data/DataRewardLevel.json", 0, 6};
};
