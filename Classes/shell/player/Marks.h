// How far the player has come with a map marker or a task, and how a level hands its outcome back to a map.
#pragma once

// The state of a map marker or a task.
struct Mark {
    enum : int {
        None = -1,     // markers: the level has none of this kind
        Open = 0,      // tasks: still counting
        Unlocked = 1,  // markers: waiting for the player
        Opening = 2,   // markers: its opening animation runs
        Ready = 99,    // earned, and not yet collected
        Done = 100,
    };

    // A marker that exists and has not been collected.
    static constexpr bool isWaiting(int mark) { return mark >= Unlocked && mark <= Ready; }
    static constexpr bool isEarned(int mark) { return mark == Ready || mark == Done; }

    // A marker is created once, and only one that exists can change. Both refuse a null cell.
    static bool create(int* cell, int mark) {
        if (!cell || *cell != None) return false;
        *cell = mark;
        return true;
    }
    static bool change(int* cell, int mark) {
        if (!cell || *cell == None) return false;
        *cell = mark;
        return true;
    }
};

// The markers that a world-map level can carry.
struct MapControlKind {
    enum : int { AddTime, StarBox, LuckyWheel, RewardCup, News, Count };
};

struct MapReturnMode {
    enum : int { None = -1, WonGoOn = 1, WonReplay = 2, LostRetry = 3 };
};
