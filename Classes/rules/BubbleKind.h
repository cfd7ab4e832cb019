// What a bubble is: its type and its colour, and the forms that these take in a level's data.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "rules/IntVec2.h"

enum class BubbleType : uint16_t {
    None,
    Simple,
    Chameleon,
    WhiteChick,
    WhiteBoss3,  // The white bosses are named for the cells that they cover.
    WhiteBoss4,
    WhiteBoss7,
    Fox,
    SpiderWhite,
    Rock,
    Rainbow,
    Frog,
    Waterwheel,
    Missile,
    Bomb,
    Mud,
    Bonus,
    BombSnail,
    MysteryBox,
    Tornado,
    Straw,  // These three are overlays, which sit on a bubble.
    Snail,
    MuddySlime,
    Feather,
    BossChild,
    BoosterRainbow,
    AirBubble,
    WhiteBird,
    BirdEgg,
    ColorBucket,
    Spike,
    BoosterBorm,
};

// None included.
inline constexpr int kBubbleTypeCount = static_cast<int>(BubbleType::BoosterBorm) + 1;

enum class BubbleColor : uint16_t { None, Red, Green, Yellow, Blue, Purple, Sapphire };

// None included.
inline constexpr int kColorCount = 7;

constexpr int indexOf(BubbleType type) {
    return static_cast<int>(type);
}
constexpr int indexOf(BubbleColor color) {
    return static_cast<int>(color);
}

// type * 10 + colour, as level files write it. 0 is an empty cell.
using BubbleCode = int;

struct BubbleKind {
    BubbleType type = BubbleType::None;
    BubbleColor color = BubbleColor::None;

    static constexpr BubbleKind plain(BubbleColor color) { return {BubbleType::Simple, color}; }

    constexpr bool operator==(const BubbleKind&) const = default;
};

// A bubble, or an overlay, that a level places.
struct BubbleDesc {
    IntVec2 cell;
    BubbleKind kind;

    // The code's type and colour, as it gives them, whether or not a bubble can have them; 0 gives neither. Nothing
    // for a code that holds no type and colour at all.
    static constexpr std::optional<BubbleDesc> of(IntVec2 cell, BubbleCode code) {
        if (code < 0 || code / 10 > std::numeric_limits<uint16_t>::max()) return std::nullopt;
        return BubbleDesc{cell, {static_cast<BubbleType>(code / 10), static_cast<BubbleColor>(code % 10)}};
    }
    // One "x_y_code" item of a level's lists (LevelFile.cpp).
    static std::optional<BubbleDesc> Parse(std::string_view item);

    constexpr bool operator==(const BubbleDesc&) const = default;
};

// One entry of a colour distribution, whose percentages add up to 100.
struct BubblePro {
    BubbleColor color = BubbleColor::None;
    int percent = 0;

    constexpr bool operator==(const BubblePro&) const = default;
};
