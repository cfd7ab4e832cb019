// The missions, which come round one after another, a day for each. A "mission" is a MissionId.
#pragma once

#include <array>

#include "shell/tables/Table.h"
#include "shell/tables/TaskIds.h"

class SaveFile;

class DataTask {
public:
    static constexpr int kMissionSlots = 15;  // the save has room for more missions than there are
    static constexpr int kNoMission = -1;

    static const DataTask& getInstance();

    // Puts the mission after the current one into the slot, and restarts the timer.
    static void ResetTaskID(int slot, int unused = 0);
    // True when the mission's target is reached.
    static bool alterTaksCount(int mission, int n);

    static int getTaskCurCount(int mission);
    static int getTaskMaxCount(int mission) { return getInstance().table_.at(mission, kTargetColumn); }
    // Reached, and not yet collected.
    static bool checkTaskIsCompleted(int mission);
    static int getTaskAwardGoodType(int mission, int pair) { return getInstance().table_.rewardGood(mission, pair); }
    static int getTaskAwardGoodNum(int mission, int pair) { return getInstance().table_.rewardCount(mission, pair); }

    static void readTaskRMS(SaveFile& file);
    static void writeTaskRMS(SaveFile& file);

    static inline std::array<int, kMissionSlots> curTaskCount = {};
    static inline std::array<int, kMissionSlots> taskMarkType = {};  // each a Mark
    static inline std::array<int, 3> taskBox = {};                   // the mission in each slot
    static inline int curTaskID = kNoMission;                        // the one in slot 0
    static inline int taskOnLineSecond = 0;                          // until it is renewed

private:
    static constexpr int kTargetColumn = 2, kLastColumn = 8;

    Table table_{"data/DataTask.json", kTargetColumn, kLastColumn};
};
