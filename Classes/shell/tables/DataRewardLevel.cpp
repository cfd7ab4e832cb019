/*
 * Finds a level's row by scanning from the top, so the first matching row wins.
 */
#include "shell/tables/DataRewardLevel.h"

const DataRewardLevel& DataRewardLevel::getInstance() {
    static const DataRewardLevel instance;
    return instance;
}

int DataRewardLevel::getDataPos(int levelNumber) {
    for (int row = 0; row < getRowCount(); ++row) {
        if (getLevelNumber(row) == levelNumber) return row;
    }
    return 0;
}
