// The bot's eye: what a shot would be worth, judged on its own copy of the bubbles that are on the screen, by the
// rules of the grid (rules/Shot.h).
#pragma once

#include <bitset>

#include "board/Board.h"
#include "rules/Grid.h"

class GamePlayLayer;

namespace drive {

// What the dotted line tells of a shot.
struct Landing {
    explicit Landing(const Board::Trace& trace);

    std::optional<IntVec2> cell;       // Nothing for a shot that leaves the field.
    std::optional<IntVec2> swallower;  // The frog or mud that it strikes.
    std::optional<IntVec2> tornado;    // Struck directly.
    std::vector<IntVec2> passed;

    bool operator==(const Landing&) const = default;
};

class ShotJudge {
public:
    explicit ShotJudge(const GamePlayLayer& play);

    // For the bubble in the cannon. A plain bubble far from any target counts about 1.
    float worthOf(const Landing& landing) const;
    // The bubbles in sight that the shot would take away, and those that would fall then, row by row from the top.
    rules::Cells lostTo(const Landing& landing) const;

private:
    // What the bot sees: the rows from the first on the screen, each as wide as the grid's margins.
    static constexpr int kWidth = hex::kColumns + 2 * rules::kMargin;
    static constexpr int kHeight = 18;
    static constexpr int kSize = kWidth * kHeight;
    using CellSet = std::bitset<kSize>;

    // The grid as the shot leaves it, before anything falls, and what the shot takes away.
    struct Foreseen {
        rules::Grid grid;
        CellSet gone;
    };

    // -1 for a cell that is out of sight.
    int slotOf(IntVec2 cell) const;
    IntVec2 cellOf(int slot) const;
    CellSet setOf(const rules::Cells& cells) const;

    void weighBubbles();
    bool holds(const rules::Grid& grid, IntVec2 cell) const;
    // The shot, and the bubbles that its colour's match joins to it.
    rules::Cells groupOf(const rules::Grid& grid, IntVec2 cell) const;
    CellSet popped(const rules::Grid& grid, IntVec2 cell) const;
    // Takes the bubble away, and with it whatever its going off reaches.
    void take(const rules::Grid& grid, IntVec2 cell, CellSet& gone) const;
    void goOff(const rules::Grid& grid, IntVec2 cell, CellSet& gone) const;
    Foreseen foresee(const Landing& landing) const;
    // Once these have gone from `grid`: they, and all that falls. Slime keeps a bubble in its place.
    CellSet lostWith(const rules::Grid& grid, const CellSet& gone) const;
    // Of these bubbles, and of all that falls once they have gone from `grid`.
    float worthOfRemoving(const rules::Grid& grid, const CellSet& gone) const;
    float worthOfStaying(const rules::Grid& grid, IntVec2 cell) const;
    float worthToFoxes(IntVec2 cell) const;

    LevelMode mode_;
    int firstRow_;
    bool hangsFromTop_;
    rules::Cell shot_;                       // The bubble that the cannon fires.
    BubbleColor color_ = BubbleColor::None;  // Of the bubble in the cannon.
    std::vector<BubbleColor> coming_;        // As many as the screen shows.
    rules::Grid grid_;                       // The bubbles in sight, where they stand.
    CellSet filled_;
    std::array<float, kSize> worth_{};
    std::vector<int> targets_;
};

}  // namespace drive
