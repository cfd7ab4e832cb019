// The player's days and timers: what starts afresh each day, what counts down, and what time away takes off.
// Days are absolute days (see Dates.h). Engine thread only.
#pragma once

#include "shell/time/Dates.h"

class SaveFile;

class uiDataTime {
public:
    static constexpr int kHarvestSeconds = kSecondsPerHour;
    static constexpr int kAddTimeSeconds = kSecondsPerDay;

    // At launch: starts the clock, and has every frame apply the seconds that it counts.
    static void startClock();
    // Runs every timer of the game on by the seconds counted so far. Frames, saves and the away correction do this
    // themselves; whoever reads a timer while frames are stopped calls it first.
    static void applyElapsedSeconds();

    static void initAfterReadRms();
    // Notices a first start or a new day. `countStart` counts a further start on the same day.
    static void recordFirstLoginTimeData(bool countStart);
    // The away correction: takes off the timers what has passed since the last save without the clock counting it.
    static void enterGameModifyTimeData();
    // Notes that the timers are right as of now; or, with the clock set back, as of the time that they have run to.
    static void recordTimeData();
    static void updataTimeSecond();

    static void recordLevelReplayCount(int level, bool won);
    static int getLevelWinReplayCount(int level);
    static int getLevelLoseReplayCount(int level);

    static void readRMS(SaveFile& file);
    static void writeRMS(SaveFile& file);

    static inline int firstLoginAllDays = 0;  // 0 before the first start
    static inline int installDays = 0;
    static inline int lastLoginAllDays = 0;  // the day that today's counts belong to
    static inline int rateShowAllCount = 0;

    // Today's counts.
    static inline int curdayLoginCount = 0;  // starts after the first
    static inline int curdayWinCount = 0, curdayFailCount = 0, curdayFestivalWinCount = 0;
    static inline int curdayShowRateCount = 0;
    static inline int curdayShowQuitFullAdCount = 0;
    static inline int inter_harvest_reward_count = 0, inter_shop_exit_count = 0, inter_setting_exit_count = 0;
    static inline int inter_golden_exit_count = 0, inter_achievement_exit_count = 0, inter_task_exit_count = 0;

    // The login calendars: the place reached, and the day of the last claim.
    static inline int loginDays7 = 0, last7AllDays = 0;
    static inline int loginDays28 = 0, last28AllDays = 0;

    static inline int lastOnlineSecs = 0;              // the absolute second that the last save holds the timers at
    static inline int onLineSecond = kHarvestSeconds;  // until the next harvest
    static inline int onLineAccSecond = 0;             // left of the add-time bonus
    static inline int onLineDragonSecond = 0;          // left of the map dragon's pause
    static inline int pickCount = 0;                   // dragon picks left
    static inline int timeShowQuitLevelFullAd = 0;     // seconds since the last interstitial for quitting a level

    struct ReplayCount {
        int level, wins, losses;
    };
    static inline ReplayCount curLevelReplayCount = {};

private:
    static inline int secondsAppliedSinceStamp_ = 0;  // counted by the clock
    static inline int secondsAwaySinceStamp_ = 0;     // taken off as time away
};
