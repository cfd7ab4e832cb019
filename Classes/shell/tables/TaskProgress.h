// How a mission or a task counts towards its target.
#pragma once

#include "shell/Numbers.h"
#include "shell/player/Marks.h"

// True when the target is reached. The count stops there, and a reward that was collected stays so.
constexpr bool advanceTask(int& count, int& mark, int n, int target) {
    count = std::min(saturatedSum(count, n), target);
    if (count < target) return false;
    if (mark != Mark::Done) mark = Mark::Ready;
    return true;
}
