// What every use of a booster or a power-up is counted in.
#pragma once

#include "online/HostBridge.h"
#include "shell/tables/DataTaskDaily.h"

// `item` is the name that analytics know it by, and `task` its DailyTaskId.
inline void reportItemUse(std::string_view item, int task) {
    HostBridge::trackEvent("use_props_boosters");
    HostBridge::trackEvent("use_props_boosters", "use," + std::string(item));
    DataTaskDaily::alterTaksCount(task, 1);
}
