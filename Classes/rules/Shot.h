// What a shot does to the grid: what a match takes, what each kind's blast reaches, what holds and what falls. The
// board plays these out with its bubbles; the level generator and the bot ask them of a Grid of their own.
#pragma once

#include "rules/Grid.h"

namespace rules {

// So many bubbles of one colour together pop.
inline constexpr int kSmallestMatch = 3;
// So many mud bubbles together slide off the board.
inline constexpr int kSmallestMudSlide = 5;

// Whether a bubble of this kind joins a match of `color`: one of that colour that counts in colour groups, and is no
// boss.
constexpr bool joinsMatch(BubbleKind kind, BubbleColor color) {
    const KindFacts& facts = factsOf(kind.type);
    return color != BubbleColor::None && kind.color == color && !facts.has(KindFacts::Unmatchable) &&
           !facts.has(KindFacts::Boss);
}

// Whether a blast, a booster or a power-up can take it away.
constexpr bool isDestructible(BubbleType type) {
    return !factsOf(type).has(KindFacts::Indestructible);
}

// Whether the rainbow booster takes a bubble of this kind that stands beside it, whatever its colour (or none). Each
// that it takes starts a sweep of its own colour.
constexpr bool isSweptBeside(BubbleType type) {
    return isDestructible(type) && !factsOf(type).has(KindFacts::Boss);
}

// Whether the rainbow booster, sweeping `color`, takes a bubble of this kind.
constexpr bool joinsSweep(BubbleKind kind, BubbleColor color) {
    return color != BubbleColor::None && kind.color == color && isSweptBeside(kind.type);
}

// Whether a bomb's or a lightning's blast takes it.
constexpr bool isBlastVictim(BubbleType type) {
    return isDestructible(type) && type != BubbleType::Fox;
}

// What a kind takes with it when it goes off, beside itself.
enum class Reach {
    None,
    Ring,    // Its neighbours.
    Row,     // Its whole row, to the ends of the margins.
    Colors,  // Every bubble of the colour of each neighbour, and those joined to it.
};

constexpr Reach reachOf(BubbleType type) {
    using enum BubbleType;
    switch (type) {
        case Bomb:
        case BombSnail:
        case BoosterBorm: return Reach::Ring;
        case Missile: return Reach::Row;
        case BoosterRainbow: return Reach::Colors;
        case None:
        case Simple:
        case Chameleon:
        case WhiteChick:
        case WhiteBoss3:
        case WhiteBoss4:
        case WhiteBoss7:
        case Fox:
        case SpiderWhite:
        case Rock:
        case Rainbow:
        case Frog:
        case Waterwheel:
        case Mud:
        case Bonus:
        case MysteryBox:
        case Tornado:
        case Straw:
        case Snail:
        case MuddySlime:
        case Feather:
        case BossChild:
        case AirBubble:
        case WhiteBird:
        case BirdEgg:
        case ColorBucket:
        case Spike: return Reach::None;
    }
    return Reach::None;
}

// Whether a bubble holds the cluster that it is in, so that the cluster does not fall.
constexpr bool holdsItsCluster(LevelMode mode, BubbleType type, int row) {
    switch (mode) {
        case LevelMode::Rescue:
        case LevelMode::Feathers:
        case LevelMode::BirdRescue: return row == 0;
        case LevelMode::Spider:
        case LevelMode::Fox: return factsOf(type).holdsIn == mode;
    }
    return true;
}

// The cells that `holds` accepts, and all that hang from them.
template <class Holds>
Cells held(const Grid& grid, Holds holds) {
    return grid.spread(grid.where(holds), [](IntVec2) { return true; });
}

// The bubbles that would fall, as the grid stands, row by row from the top.
Cells loose(const Grid& grid, LevelMode mode);

}  // namespace rules
