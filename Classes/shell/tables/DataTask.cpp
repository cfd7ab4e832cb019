/*
 * Runs a cycle of missions whose counts, marks and current id are static and saved as one block.
 * Progress stops at the table's target, and reaching it makes the reward ready. Renewing a slot
 * clears the next mission's count and mark, so each round starts afresh.
 */
#include "shell/tables/DataTask.h"

#include "shell/save/SaveFile.h"
#include "shell/tables/TaskProgress.h"
#include "shell/time/Dates.h"

namespace {

void SaveMissionBlock(SaveFile& file) {
    file.fields(DataTask::curTaskID, DataTask::taskOnLineSecond, DataTask::curTaskCount, DataTask::taskMarkType,
                DataTask::taskBox);
}

}  // namespace

const DataTask& DataTask::getInstance() {
    static const DataTask instance;
    return instance;
}

void DataTask::ResetTaskID(int slot, int) {
    if (!cc::hasIndex(taskBox, slot)) return;
    // The last mission, 5, is followed by 0, and so is the initial -1.
    const int next = curTaskID + 1 < MissionId::Count ? curTaskID + 1 : 0;
    taskBox[slot] = next;
    curTaskCount[next] = 0;
    taskMarkType[next] = Mark::Open;
    curTaskID = taskBox[0];
    taskOnLineSecond = kSecondsPerDay;
}

bool DataTask::alterTaksCount(int mission, int n) {
    // The index check must come first, since the arrays are then indexed directly.
    return cc::hasIndex(curTaskCount, mission) &&
           advanceTask(curTaskCount[mission], taskMarkType[mission], n, getTaskMaxCount(mission));
}

int DataTask::getTaskCurCount(int mission) {
    return elementOr(curTaskCount, mission, 0);
}

bool DataTask::checkTaskIsCompleted(int mission) {
    return elementOr(taskMarkType, mission, Mark::Open) == Mark::Ready;
}

void DataTask::readTaskRMS(SaveFile& file) {
    SaveMissionBlock(file);
}

void DataTask::writeTaskRMS(SaveFile& file) {
    SaveMissionBlock(file);
}
