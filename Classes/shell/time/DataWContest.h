// The calendar of the weekly contest, which runs from Monday to the end of Saturday and shows its result on Sunday.
#pragma once

#include "shell/time/EventPhase.h"

class SaveFile;

class DataWContest {
public:
    static constexpr int DAYS_ALL_WEEK_START = 738080;  // Monday 18 October 2021, from which weeks are counted

    // Starts or closes the week as today requires, and saves if it did.
    static void setStartWeeklyContest();
    // Whether the world map offers the contest button.
    static bool checkIsShowWeekly();

    static bool isInPhase(int phase) { return completeState == EventPhase::state(WeeklyStateBase, phase); }
    static bool isRunning() { return isInPhase(EventPhase::Running); }
    static void setPhase(int phase) { completeState = EventPhase::state(WeeklyStateBase, phase); }

    // One second has passed.
    static void tick();

    static void readRMS(SaveFile& file);
    static void writeRMS(SaveFile& file);

    static inline int WeeklyStateBase = 0;
    static inline int completeState = 0;
    static inline int weeklyTimes = 0;  // seconds left
    static inline int weekScore = 0;
    static inline int isShowWeeklyControl = 0;   // 1 once any week has started
    static inline int mapBtWeeklyShowState = 0;  // Running, Ended, or 0 once the player has seen the end
    static inline int isShowWeeklyInfo = 0;      // how much of the introduction has been shown

private:
    static void startWeek(int secondsLeft);
    static void endWeek();
};
