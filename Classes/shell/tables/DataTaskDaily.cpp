/*
 * Fills the three task boxes, counts progress in them and sums up what was earned. Counts and
 * marks are indexed by box and task id, not by slot, so a box's summary goes through the ids it
 * holds. Renewing a box replaces its tasks, counts, marks, points and timer together. Targets and
 * points come from the table, and the static state is saved as one block.
 */
#include "shell/tables/DataTaskDaily.h"

#include <ranges>

#include "shell/Tools.h"
#include "shell/save/SaveFile.h"
#include "shell/tables/TaskProgress.h"
#include "shell/time/Dates.h"
#include "shell/time/uiDataTime.h"

namespace {

using D = DataTaskDaily;
using Tasks = std::array<int, D::kSlotCount>;

struct BoxRule {
    int seconds;
    int targetFactor;
};

// Indexed by TaskBoxId, so the order is daily, newbie, weekly. A table target of 10 becomes 10, 20
// and 40 in them.
constexpr D::PerBox<BoxRule> kBoxRules = {{{kSecondsPerDay, 1}, {kSecondsPerWeek, 2}, {kSecondsPerWeek, 4}}};

constexpr Tasks kNewbieTasks = {DailyTaskId::PopRed,      DailyTaskId::WinLevels,  DailyTaskId::EarnStars,
                                DailyTaskId::WatchVideos, DailyTaskId::UseRainbow, DailyTaskId::SpinWheel,
                                DailyTaskId::Harvest};

// Four tasks of 10 points and three of 20 make the 100 points that open all of a box's gifts.
constexpr int kTenPointTasks = 4;

bool hasTenPoints(int task) {
    return D::getTaskPoints(task) == 10;
}

// Draws at random until a task fits. A fitting task is not yet chosen, and its group still has
// room: four with ten points, three with any other value. With four ten-point tasks chosen, only
// the other group is accepted.
int drawTask(std::span<const int> chosen) {
    const auto isUnused = [&](int task) { return std::ranges::count(chosen, task) == 0; };
    const auto fitsTheMix = [&](int task) {
        const bool ten = hasTenPoints(task);
        const int room = ten ? kTenPointTasks : D::kSlotCount - kTenPointTasks;
        return isUnused(task) && std::ranges::count(chosen, ten, hasTenPoints) < room;
    };

    // A missing or unbalanced table has no such mix to offer.
    const bool canMix = std::ranges::any_of(std::views::iota(0, int{DailyTaskId::Count}), fitsTheMix);
    // This ends only because some task is known to pass: canMix has found one, or else 22 ids for
    // 7 slots leave one unused.
    while (true) {
        const int task = Tools::getRandomInt(100) % DailyTaskId::Count;
        if (canMix ? fitsTheMix(task) : isUnused(task)) return task;
    }
}

Tasks drawTasks() {
    Tasks tasks{};
    // Only the slots already filled are passed on. The zeros in the rest would read as task 0
    // being chosen.
    for (size_t slot = 0; slot < tasks.size(); ++slot) tasks[slot] = drawTask(std::span(tasks).first(slot));
    return tasks;
}

void SaveDailyTaskBlock(SaveFile& file) {
    // Reading and writing share this sequence, so changing its order or sizes changes the layout
    // of existing saves.
    file.fields(D::curTaskDailyShow, D::curTaskType);
    for (int box = 0; box < TaskBoxId::Count; ++box) {
        file.fields(D::taskActivePoints[box], D::taskOnLineSecond[box], D::curTaskCount[box], D::taskMarkType[box],
                    D::taskBox[box]);
    }
    file.reserved(39);
}

}  // namespace

const DataTaskDaily& DataTaskDaily::getInstance() {
    static const DataTaskDaily instance;
    return instance;
}

int DataTaskDaily::boxSeconds(int box) {
    return kBoxRules[box].seconds;
}

void DataTaskDaily::ResetAllTaskBoxIDs(int box) {
    curTaskCount[box].fill(0);
    taskMarkType[box].fill(Mark::Open);
    taskActivePoints[box] = 0;
    taskBox[box] = box == TaskBoxId::Newbie ? kNewbieTasks : drawTasks();
    taskOnLineSecond[box] = boxSeconds(box);
}

void DataTaskDaily::alterTaksCount(int task, int n) {
    // Every box has the same number of counters, so checking the first box is enough.
    if (!cc::hasIndex(curTaskCount.front(), task)) return;
    for (int box = 0; box < TaskBoxId::Count; ++box) {
        advanceTask(curTaskCount[box][task], taskMarkType[box][task], n, getTaskMaxCount(box, task));
    }
}

int DataTaskDaily::getTaskMaxCount(int box, int task) {
    return getInstance().table_.at(task, kTargetColumn) * kBoxRules[box].targetFactor;
}

int DataTaskDaily::getTaskCompleteNum(int box) {
    const auto isEarned = [&](int task) { return Mark::isEarned(taskMarkType[box][task]); };
    return static_cast<int>(std::ranges::count_if(taskBox[box], isEarned));
}

int DataTaskDaily::getTaskCompleteAllPoins(int box) {
    int points = 0;
    for (const int task : taskBox[box]) {
        if (Mark::isEarned(taskMarkType[box][task])) points += getTaskPoints(task);
    }
    return points;
}

void DataTaskDaily::readTaskRMS(SaveFile& file) {
    SaveDailyTaskBlock(file);
}

void DataTaskDaily::writeTaskRMS(SaveFile& file) {
    SaveDailyTaskBlock(file);
}

int DataTaskDaily::firstPage() {
    // Install days 0 to 6 show the newcomer's box, and day 7 the daily one.
    return uiDataTime::installDays < kDaysPerWeek ? TaskBoxId::Newbie : TaskBoxId::Daily;
}
