// What the task board and the missions count. Each id is a row of its table and an index into saved arrays.
#pragma once

struct DailyTaskId {
    enum : int {
        PopBubbles,  // plain bubbles of any colour
        PopRed,      // these six equal the bubble's colour number
        PopGreen,
        PopYellow,
        PopBlue,
        PopPurple,
        PopCyan,
        FreeWhiteBirds,
        WinLevels,
        EarnStars,  // beyond the level's best so far
        WinWithThreeStars,
        EarnCoins,
        WatchVideos,
        Harvest,
        ReachComboOfSix,
        SpinWheel,
        UseBomb,
        UseLongLine,
        UseRainbow,
        UseSwitch,
        UseFiveBubbles,
        UseUndo,
        Count,
    };
};

// The task board's pages, each a box of seven tasks.
struct TaskBoxId {
    enum : int { Daily, Newbie, Weekly, Count };
};

// In the order in which they come round.
struct MissionId {
    enum : int { WinLevels, EarnStars, WinMoreLevels, UnlockCrops, WinManyLevels, EarnManyStars, Count };
};
