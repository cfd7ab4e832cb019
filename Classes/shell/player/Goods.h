// What a player can own or be given. The numbers index saved arrays and stand in the reward tables, so they are fixed.
#pragma once

// An item: the index of its count in uiData::skillsNum.
struct SkillId {
    enum : int {
        FiveBubbles = 0,
        Switch = 1,
        LongLine = 2,
        Rainbow = 3,
        Bomb = 4,
        Missile = 5,
        Undo = 6,
        FreeEntry = 7,
        CoinDoubler = 8,
        CannonTop1 = 12,
        CannonTop2 = 13,
        Count = 15,
    };
};

// An item that is chosen before a level: its slot in uiData::powerUpsNum and uiData::powerUseBox.
struct PowerUpId {
    enum : int { Switch, LongLine, ThreeBombs, FiveMoves, CannonTop1, CannonTop2, Count };
};

// The kind of a reward: any SkillId, or one of these.
struct GoodType {
    enum : int {
        AddTime = 9,
        Coins = 10,
        CoinSack = 11,  // coins too, pictured as a sack: only for large amounts
        Count = SkillId::Count,
    };
};
