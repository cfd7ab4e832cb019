// Each kind of bubble's facts, in one table: what the game, the tests' boards and the level generator know of it. A
// kind that is missing from the table does not compile (the build makes -Wswitch an error).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "rules/BubbleKind.h"

// A file may hold any other number: such a level plays like a rescue in which nothing falls.
enum class LevelMode { Rescue = 1, Feathers = 2, Spider = 3, Fox = 4, BirdRescue = 5 };

struct KindFacts {
    enum Trait : unsigned {
        Movable = 1 << 0,
        Indestructible = 1 << 1,
        SelfExplodable = 1 << 2,
        FeelsNeighbors = 1 << 3,
        Swallows = 1 << 4,
        Enemy = 1 << 5,
        Boss = 1 << 6,
        NeverFalls = 1 << 7,
        SelfDrop = 1 << 8,
        Unmatchable = 1 << 9,
        Triggered = 1 << 10,    // Any touch marks it.
        PassThrough = 1 << 11,  // A shot flies through it, and pops it on its way.
        // Popped in a match or a sweep, it stirs its neighbours: a rainbow takes its colour, a straw breaks.
        StirsNeighbors = 1 << 12,
    };

    std::string_view name;
    char letter = 0;  // In boards drawn as text (CellWords.h); none for a plain bubble.
    unsigned traits = 0;
    int cells = 1;                    // That it covers, its own first.
    std::optional<LevelMode> target;  // The mode whose target it is.
    LevelMode holdsIn{};  // The mode in which it holds the cluster that hangs from it, as the top row does; 0 for none.
    bool popsInMatch = false;  // A match of its colour can take it away.
    bool countsAsPop = false;  // For the daily task of popping bubbles.
    bool isOverlay = false;    // It sits on a bubble.
    bool isBossCell = false;   // One of a boss's further cells.

    constexpr bool has(Trait trait) const { return traits & trait; }
};

// The table itself. Read it through factsOf().
constexpr KindFacts describeKind(BubbleType type) {
    using enum BubbleType;
    using enum KindFacts::Trait;
    switch (type) {
        case None: return {.name = "nothing"};
        case Simple:
            return {.name = "plain", .traits = Movable | StirsNeighbors, .popsInMatch = true, .countsAsPop = true};
        case Chameleon:
            return {
                .name = "chameleon", .letter = 'K', .traits = Movable | SelfDrop | StirsNeighbors, .popsInMatch = true};
        case WhiteChick:
            return {.name = "chick", .letter = 'C', .traits = Movable | Enemy, .target = LevelMode::Rescue};
        case WhiteBoss3:
            return {.name = "big chick of 3",
                    .letter = '3',
                    .traits = Movable | Enemy | Boss,
                    .cells = 3,
                    .target = LevelMode::Rescue};
        case WhiteBoss4:
            return {.name = "big chick of 4",
                    .letter = '4',
                    .traits = Movable | Enemy | Boss,
                    .cells = 4,
                    .target = LevelMode::Rescue};
        case WhiteBoss7:
            return {.name = "big chick of 7",
                    .letter = '7',
                    .traits = Movable | Enemy | Boss,
                    .cells = 7,
                    .target = LevelMode::Rescue};
        case Fox:
            return {.name = "fox",
                    .letter = 'F',
                    .traits = SelfExplodable | Enemy | Boss,
                    .cells = 7,
                    .target = LevelMode::Fox,
                    .holdsIn = LevelMode::Fox};
        case SpiderWhite:
            return {.name = "spider",
                    .letter = 'S',
                    .traits = Indestructible | NeverFalls,
                    .target = LevelMode::Spider,
                    .holdsIn = LevelMode::Spider};
        case Rock: return {.name = "rock", .letter = 'O', .traits = Movable | SelfDrop | Unmatchable};
        case Rainbow:
            return {.name = "rainbow", .letter = '*', .traits = Movable | SelfExplodable | FeelsNeighbors | SelfDrop};
        case Frog: return {.name = "frog", .letter = 'Q', .traits = SelfExplodable | Swallows | SelfDrop};
        case Waterwheel: return {.name = "waterwheel", .letter = 'W', .traits = SelfDrop};
        case Missile: return {.name = "lightning", .letter = 'L', .traits = SelfExplodable | SelfDrop | Triggered};
        case Bomb: return {.name = "bomb", .letter = 'B', .traits = SelfExplodable | SelfDrop | Triggered};
        case Mud: return {.name = "mud", .letter = 'M', .traits = Movable | Swallows | NeverFalls};
        case Bonus: return {.name = "moves", .letter = '+', .traits = NeverFalls | Triggered | PassThrough};
        case BombSnail: return {.name = "bomb snail", .letter = 'N', .traits = SelfExplodable | NeverFalls | Triggered};
        case MysteryBox: return {.name = "mystery box", .letter = '?', .traits = SelfExplodable | SelfDrop | Triggered};
        case Tornado: return {.name = "tornado", .letter = 'T', .traits = SelfExplodable | NeverFalls};
        case Straw: return {.name = "straw", .letter = '#', .isOverlay = true};
        case Snail: return {.name = "snail", .letter = '@', .isOverlay = true};
        case MuddySlime: return {.name = "slime", .letter = '~', .isOverlay = true};
        case Feather:
            return {.name = "crown",
                    .letter = 'H',
                    .traits = Movable | Enemy,
                    .target = LevelMode::Feathers,
                    .popsInMatch = true};
        case BossChild: return {.name = "boss's cell", .letter = ':', .isBossCell = true};
        case BoosterRainbow: return {.name = "wild booster", .letter = 'w', .traits = SelfExplodable};
        case AirBubble: return {.name = "air", .letter = 'o', .traits = SelfDrop | Triggered | PassThrough};
        case WhiteBird:
            return {.name = "bird",
                    .letter = 'V',
                    .traits = Enemy | Triggered | PassThrough,
                    .target = LevelMode::BirdRescue};
        case BirdEgg: return {.name = "egg", .letter = 'E', .traits = SelfExplodable | SelfDrop | Triggered};
        case ColorBucket:
            return {
                .name = "paint bucket", .letter = '=', .traits = SelfExplodable | SelfDrop | Triggered | Unmatchable};
        case Spike: return {.name = "spike", .letter = 'X', .traits = SelfExplodable | SelfDrop | Triggered};
        case BoosterBorm:
            return {.name = "booster bomb", .letter = 'D', .traits = SelfExplodable | NeverFalls | Triggered};
    }
    return {};
}

inline constexpr auto kKindFacts = [] {
    std::array<KindFacts, kBubbleTypeCount> facts;
    for (int type = 0; type < kBubbleTypeCount; ++type) facts[type] = describeKind(static_cast<BubbleType>(type));
    return facts;
}();
inline constexpr KindFacts kNoKind;  // For a number that names no kind, as a level file may hold.

constexpr const KindFacts& factsOf(BubbleType type) {
    return indexOf(type) < kBubbleTypeCount ? kKindFacts[indexOf(type)] : kNoKind;
}

constexpr bool isOverlay(BubbleType type) {
    return factsOf(type).isOverlay;
}

// A shot flies through these, and pops them on its way.
constexpr bool isPassThrough(BubbleType type) {
    return factsOf(type).has(KindFacts::PassThrough);
}

// A boss, or one of its further cells.
constexpr bool isBossPart(BubbleType type) {
    return factsOf(type).has(KindFacts::Boss) || factsOf(type).isBossCell;
}
