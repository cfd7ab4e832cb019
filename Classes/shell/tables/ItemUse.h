// What every use of a booster or a power-up is counted in.
#pragma once

#include "bridge/HostBridge.h"
#include "shell/tables/DataTaskDaily.h"

// `item` is the name that analytics know it by.
inline void reportItemUse(std::string_view item) {
    HostBridge::trackEvent("use_props_boosters");
    HostBridge::trackEvent("use_props_boosters", "use," + std::string(item));
}

// For an item whose uses a DailyTaskId counts.
inline void reportItemUse(std::string_view item, int task) {
    reportItemUse(item);
    DataTaskDaily::alterTaksCount(task, 1);
}
