// The task board: three boxes of seven tasks, each renewed when its time is up. A "box" is a TaskBoxId, a "task" is a
// DailyTaskId, and a "slot" is a place in a box; all three must be in range.
#pragma once

#include <array>

#include "shell/tables/Table.h"
#include "shell/tables/TaskIds.h"

class SaveFile;

class DataTaskDaily {
public:
    static constexpr int kSlotCount = 7;

    template <class T>
    using PerBox = std::array<T, TaskBoxId::Count>;

    static const DataTaskDaily& getInstance();

    // The boxes' timers run only once the world map has started the board.
    static bool isStarted() { return curTaskDailyShow == 1; }
    // The box beside the weekly one: the newcomer's in their first week, and the daily one after it.
    static int firstPage();
    // How long a renewed box lasts.
    static int boxSeconds(int box);

    // Clears the box, gives it new tasks and restarts its timer.
    static void ResetAllTaskBoxIDs(int box);
    // Counts in every box, whether or not the box holds the task.
    static void alterTaksCount(int task, int n);

    static int getTaskID(int box, int slot) { return taskBox[box][slot]; }
    static void setTaskMarkType(int box, int slot, int mark) { taskMarkType[box][getTaskID(box, slot)] = mark; }
    static int getTaskMaxCount(int box, int task);
    static int getTaskCurCount(int box, int task) { return curTaskCount[box][task]; }
    // The task's Mark.
    static int getTaskCompleteData(int box, int task) { return taskMarkType[box][task]; }

    static int getTaskPoints(int task) { return getInstance().table_.at(task, kPointsColumn); }
    static int getTaskAwardGoodType(int task, int pair) { return getInstance().table_.rewardGood(task, pair); }
    static int getTaskAwardGoodNum(int task, int pair) { return getInstance().table_.rewardCount(task, pair); }

    // Of the box's tasks whose target is reached, collected or not.
    static int getTaskCompleteNum(int box);
    static int getTaskCompleteAllPoins(int box);

    static void readTaskRMS(SaveFile& file);
    static void writeTaskRMS(SaveFile& file);

    static inline int curTaskDailyShow = 0;
    static inline int curTaskType = TaskBoxId::Daily;  // the box shown
    static inline PerBox<std::array<int, kSlotCount>> taskBox = {};
    static inline PerBox<std::array<int, DailyTaskId::Count>> curTaskCount = {};
    static inline PerBox<std::array<int, DailyTaskId::Count>> taskMarkType = {};
    static inline PerBox<int> taskActivePoints = {};  // collected
    static inline PerBox<int> taskOnLineSecond = {};  // until the box is renewed

private:
    static constexpr int kTargetColumn = 3, kPointsColumn = 4, kLastColumn = 10;

    Table table_{"data/DataTaskDaily.json", kTargetColumn, kLastColumn};
};
