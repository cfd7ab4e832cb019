// What a rewarded video was asked for. The host hands the number back with the outcome.
#pragma once

enum class RewardVideoId {
    None = -1,
    ShopCoins1 = 0,
    ShopCoins2 = 1,
    ShopCoins3 = 2,
    HarvestDouble = 3,
    WheelSpin = 4,
    BoosterPack = 5,
    Continue = 6,
    PreLevelSwitch = 7,
    PreLevelLongLine = 8,
    PreLevelBomb = 9,
    LevelEntry = 10,
    FiveBubbles = 11,
    Undo = 12,
    Rainbow = 13,
    Switch = 14,
    LongLine = 15,
    StartGift = 16,
    TaskBoard = 19,
};

// The id `steps` further along a run of them, such as the three shop offers.
constexpr RewardVideoId operator+(RewardVideoId first, int steps) {
    return static_cast<RewardVideoId>(static_cast<int>(first) + steps);
}
