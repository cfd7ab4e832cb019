// The monthly festival: its calendar, and the player's progress on its own map. It runs from the 1st to the 30th (in
// February, the 28th), and starts from the first level each month.
#pragma once

#include <array>

#include "shell/player/Marks.h"
#include "shell/time/EventPhase.h"

class DataFestival {
public:
    static constexpr int kLevelCount = 450;

    static DataFestival& getIns();

    static int lastDayOf(int month);

    // Sets the season, and starts this month's festival (and saves) unless it has been started.
    static void setStartFestival();

    static bool isInPhase(int phase) { return completeState == EventPhase::state(FestivalStateBase, phase); }
    static bool isRunning() { return isInPhase(EventPhase::Running); }
    static void setPhase(int phase) { completeState = EventPhase::state(FestivalStateBase, phase); }

    // One second has passed.
    static void tick();

    static void setMapStar(int level, int stars);
    static int getMapStar(int level);

    // As in uiData, but a festival level has one marker, whatever the kind.
    static bool addMapControlData(int level, int kind, int value);
    static bool setMapControl(int level, int kind, int value);
    static bool checkMapControlUnlock(int level, int kind);
    static bool checkMapControlReady(int level, int kind);
    static bool checkMapControlComplete(int level, int kind);

    static inline int FestivalStateBase = 0;   // names the year and the month
    static inline int completeState = 0;       // 0 outside the festival's days
    static inline int festivalTimes = 0;       // seconds left
    static inline int DAYS_ALL_FATHERDAY = 0;  // the absolute day on which it ends
    static inline int seasonID = 1;
    static inline int seasonResID = 1;  // the season's art set, 1 or 2

    static inline int curFMaxmapID = 0;  // the furthest level reached
    static inline int curFmapID = 0;     // the level being played or shown
    static inline std::array<int, kLevelCount> mapStar = {};
    static inline std::array<int, kLevelCount> mapControl = {};  // each a Mark
    static inline std::array<int, 31> rewardControl = {};

    static inline bool isInFestivalMode = false;
    static inline int preMapID = -1;  // uiData::curMapID from before the festival map opened, or -1
    static inline int winMapState = MapReturnMode::None;

private:
    static void start(int secondsLeft);
};
