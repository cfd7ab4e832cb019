// The bot's eye: what a shot would be worth, judged on its own copy of the bubbles that are on the screen.
#pragma once

#include <bitset>

#include "board/Board.h"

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

private:
    // Wider than a row, since a spider's bubbles may hang beyond its ends.
    static constexpr int kMargin = 3;
    static constexpr int kWidth = hex::kColumns + 2 * kMargin;
    static constexpr int kHeight = 18;
    static constexpr int kSize = kWidth * kHeight;
    using CellSet = std::bitset<kSize>;

    struct Seen {
        BubbleKind kind;
        BubbleType overlay = BubbleType::None;
        float worth = 0;
    };

    static bool isMatchable(const Seen& bubble);
    // -1 for a cell that is out of sight.
    int slotOf(IntVec2 cell) const;
    template <class Visit>
    void forNeighbors(int slot, Visit visit) const;
    template <class Filter>
    CellSet spread(CellSet seeds, Filter accepts) const;

    void weighBubbles();
    CellSet groupOf(int slot, BubbleColor color) const;
    CellSet popped(int slot) const;
    void addBlasts(int slot, CellSet& gone) const;
    // Of these bubbles, and of all that falls once they have gone. `added` is the slot of a shot that stays, or -1.
    float worthOfRemoving(const CellSet& gone, int added = -1) const;
    float worthOfStaying(int slot) const;
    float worthToFoxes(int slot) const;

    LevelMode mode_;
    int firstRow_;
    bool isRainbow_;
    BubbleColor color_ = BubbleColor::None;
    std::vector<BubbleColor> coming_;  // As many as the screen shows.
    std::array<Seen, kSize> seen_{};
    CellSet filled_;
    CellSet anchors_;
    std::vector<int> targets_;
};

}  // namespace drive
