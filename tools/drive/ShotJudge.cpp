#include "tools/drive/ShotJudge.h"

#include <algorithm>
#include <ranges>

#include "play/GamePlayLayer.h"
#include "rules/Shot.h"

namespace drive {
namespace {

using enum BubbleType;
using rules::Reach;

constexpr int kDecksShown = 3;

constexpr float kTargetWorth = 14;
constexpr float kNearTargetWorth = 5;  // Falls off with the distance.
constexpr float kMoveWorth = 8;
constexpr float kComboWorth = 2;     // Of popping anything at all.
constexpr float kPairShare = 0.4f;   // Of what a pair will bring once a third joins it.
constexpr float kCoverShare = 0.3f;  // Of each bubble that a stray shot buries.
constexpr float kHarmlessMiss = -0.5f;

BubbleKind kindOf(const rules::Cell& cell) {
    return {cell.type, static_cast<BubbleColor>(cell.color)};
}

// The bubble that the cannon fires. The missile flies as a rocket, which the bot judges as the bubble behind it.
BubbleType shotType(BoosterType booster) {
    switch (booster) {
        case BoosterType::Rainbow: return BoosterRainbow;
        case BoosterType::Bomb: return BoosterBorm;
        case BoosterType::Missile:
        case BoosterType::None: return Simple;
    }
    return Simple;
}

}  // namespace

Landing::Landing(const Board::Trace& trace) : cell(trace.cell) {
    if (trace.hit && trace.hit->isBulletSwallow()) swallower = trace.hit->cell;
    if (trace.hit && trace.hit->kind.type == Tornado) tornado = trace.hit->cell;
    for (const BubbleList& leg : trace.passed) {
        for (const auto& entry : leg.entries) passed.push_back(entry.bubble->cell);
    }
}

// --- The copy of the board

int ShotJudge::slotOf(IntVec2 cell) const {
    const int x = cell.x + rules::kMargin;
    const int y = cell.y - firstRow_;
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight ? y * kWidth + x : -1;
}

IntVec2 ShotJudge::cellOf(int slot) const {
    return {slot % kWidth - rules::kMargin, slot / kWidth + firstRow_};
}

ShotJudge::CellSet ShotJudge::setOf(const rules::Cells& cells) const {
    CellSet set;
    for (const IntVec2 cell : cells) {
        if (const int slot = slotOf(cell); slot >= 0) set.set(slot);
    }
    return set;
}

ShotJudge::ShotJudge(const GamePlayLayer& play)
    : mode_(play.getLevel().mode),
      firstRow_(play.getBoard().getFirstVisibleRow()),
      hangsFromTop_(!play.getBoard().topBounces() || firstRow_ > 0),
      shot_{shotType(play.getBooster())} {
    if (play.getCannonBubble()) color_ = play.getCannonBubble()->kind.color;
    // A booster bubble has no colour of its own.
    if (shot_.isPlain()) shot_.color = indexOf(color_);
    if (play.getSpareBubble()) coming_.push_back(play.getSpareBubble()->kind.color);
    for (const BubbleSprite* bubble : play.getDecks() | std::views::take(kDecksShown))
        coming_.push_back(bubble->kind.color);

    for (BubbleSprite* bubble : play.getBoard().getVisibleBubbles()) {
        const int slot = slotOf(bubble->cell);
        if (slot < 0) continue;
        // A boss's further cells are seen as the boss.
        const BubbleKind kind = bubble->owner()->kind;
        grid_.at(bubble->cell) = {kind.type, indexOf(kind.color), bubble->overlayType()};
        filled_.set(slot);
        if (bubble->isEnemy() || kind.type == SpiderWhite) targets_.push_back(slot);
    }
    weighBubbles();
}

// A bubble is worth the more, the nearer it is to a target, or to the way up while none is in sight.
void ShotJudge::weighBubbles() {
    const auto position = [this](int slot) {
        const int row = slot / kWidth;
        return engine::Vec2{static_cast<float>(slot % kWidth) + 0.5f * static_cast<float>(hex::parity(row + firstRow_)),
                            0.87f * static_cast<float>(row)};
    };
    for (int slot = 0; slot < kSize; ++slot) {
        if (!filled_[slot]) continue;
        float nearest = targets_.empty() ? position(slot).y + 2 : 100;
        for (const int target : targets_) nearest = std::min(nearest, position(slot).distanceTo(position(target)));
        worth_[slot] = 0.4f + kNearTargetWorth / (1 + nearest * nearest / 2);
        if (grid_[cellOf(slot)].type == Bonus) worth_[slot] = kMoveWorth;
    }
    for (const int target : targets_) worth_[target] = kTargetWorth;
}

// What reaches out of sight is taken to be held up there: the first row on the screen, once the board has scrolled or
// where the top holds what touches it. The rest holds as the rules say.
bool ShotJudge::holds(const rules::Grid& grid, IntVec2 cell) const {
    return (hangsFromTop_ && cell.y == firstRow_) || rules::holdsItsCluster(mode_, grid[cell].type, cell.y);
}

// --- What a shot does

rules::Cells ShotJudge::groupOf(const rules::Grid& grid, IntVec2 cell) const {
    return grid.spread({cell}, [&](IntVec2 other) { return rules::joinsMatch(kindOf(grid[other]), color_); });
}

// The shot's own slot is among them when it goes.
ShotJudge::CellSet ShotJudge::popped(const rules::Grid& grid, IntVec2 cell) const {
    CellSet gone;
    if (factsOf(shot_.type).has(KindFacts::SelfExplodable)) {
        take(grid, cell, gone);
    } else if (const rules::Cells group = groupOf(grid, cell); std::ssize(group) >= rules::kSmallestMatch) {
        for (const IntVec2 member : group) take(grid, member, gone);
    }
    // The rainbow booster's shot touches nothing; any other sets off what it touches.
    if (shot_.type == BoosterRainbow) return gone;
    for (const IntVec2 next : hex::neighbors(cell)) {
        const BubbleType type = grid[next].type;
        if (factsOf(type).has(KindFacts::Triggered) && rules::reachOf(type) != Reach::None) take(grid, next, gone);
    }
    return gone;
}

void ShotJudge::take(const rules::Grid& grid, IntVec2 cell, CellSet& gone) const {
    const int slot = slotOf(cell);
    if (slot < 0 || gone[slot]) return;
    gone.set(slot);
    goOff(grid, cell, gone);
}

void ShotJudge::goOff(const rules::Grid& grid, IntVec2 cell, CellSet& gone) const {
    const auto blast = [&](IntVec2 victim) {
        if (!grid[victim].isEmpty() && rules::isBlastVictim(grid[victim].type)) take(grid, victim, gone);
    };
    switch (rules::reachOf(grid[cell].type)) {
        case Reach::None: return;
        case Reach::Ring:
            for (const IntVec2 next : hex::neighbors(cell)) blast(next);
            return;
        case Reach::Row:
            for (int x = -rules::kMargin; x < hex::kColumns + rules::kMargin; ++x) blast({x, cell.y});
            return;
        case Reach::Colors:
            // Each bubble beside it that can be taken, with every bubble of its colour joined to it; alone if it has
            // none.
            for (const IntVec2 next : hex::neighbors(cell)) {
                const rules::Cell beside = grid[next];
                if (beside.isEmpty() || !rules::isSweptBeside(beside.type)) continue;
                const BubbleColor color = kindOf(beside).color;
                const auto joins = [&](IntVec2 other) { return rules::joinsSweep(kindOf(grid[other]), color); };
                for (const IntVec2 swept : grid.spread({next}, joins)) take(grid, swept, gone);
            }
            return;
    }
}

ShotJudge::CellSet ShotJudge::lostWith(const rules::Grid& grid, const CellSet& gone) const {
    rules::Grid standing = grid;
    for (int slot = 0; slot < kSize; ++slot) {
        if (gone[slot] && grid[cellOf(slot)].overlay != MuddySlime) standing.at(cellOf(slot)) = {};
    }
    return filled_ & ~setOf(rules::held(standing, [&](IntVec2 cell) { return holds(standing, cell); }));
}

float ShotJudge::worthOfRemoving(const rules::Grid& grid, const CellSet& gone) const {
    float worth = 0;
    // Slime takes the first pop.
    for (int slot = 0; slot < kSize; ++slot) {
        if (gone[slot] && grid[cellOf(slot)].overlay == MuddySlime) worth += worth_[slot] / 2;
    }
    const CellSet lost = lostWith(grid, gone);
    for (int slot = 0; slot < kSize; ++slot) {
        if (lost[slot]) worth += worth_[slot];
    }
    return worth;
}

// Of a shot that pops nothing: it may make a pair, and it is in the way of whatever it covers.
float ShotJudge::worthOfStaying(const rules::Grid& grid, IntVec2 cell) const {
    const CellSet pair = setOf(groupOf(grid, cell));
    float worth = pair.count() > 1 ? kPairShare * worthOfRemoving(grid, pair) : -1;
    for (const IntVec2 next : hex::neighbors(cell)) {
        const int slot = slotOf(next);
        if (slot < 0) continue;
        const BubbleType type = grid[next].type;
        if (type == MysteryBox || type == BirdEgg || type == ColorBucket) {
            worth += 2;
        } else if (!pair[slot]) {
            worth -= kCoverShare * std::min(worth_[slot], kNearTargetWorth);
        }
    }
    return worth;
}

// A fox falls to a shot of its own colour, and takes the colour of any other.
float ShotJudge::worthToFoxes(IntVec2 cell) const {
    const auto soonness = [this](BubbleColor color) {
        const auto wait = std::ranges::find(coming_, color) - coming_.begin();
        return wait < std::ssize(coming_) ? 0.6f - 0.08f * static_cast<float>(wait) : 0.2f;
    };
    float worth = 0;
    for (const IntVec2 next : hex::neighbors(cell)) {
        const auto [type, color] = kindOf(grid_[next]);
        if (type != Fox) continue;
        const bool falls = shot_.type == BoosterRainbow || color == color_;
        worth = 2 * kTargetWorth * (falls ? 1 : (soonness(color_) - soonness(color)) / 2);
    }
    return worth;
}

ShotJudge::Foreseen ShotJudge::foresee(const Landing& landing) const {
    Foreseen result{grid_, setOf(landing.passed)};
    if (landing.tornado && slotOf(*landing.tornado) >= 0) result.gone.set(slotOf(*landing.tornado));
    // A swallowed shot stays nowhere; one that lands takes the place of whatever it lands on.
    if (landing.cell && !landing.swallower && slotOf(*landing.cell) >= 0) {
        result.grid.at(*landing.cell) = shot_;
        result.gone |= popped(result.grid, *landing.cell);
    }
    return result;
}

rules::Cells ShotJudge::lostTo(const Landing& landing) const {
    const auto [grid, gone] = foresee(landing);
    const CellSet lost = lostWith(grid, gone);
    rules::Cells cells;
    for (int slot = 0; slot < kSize; ++slot) {
        if (lost[slot]) cells.push_back(cellOf(slot));
    }
    return cells;
}

float ShotJudge::worthOf(const Landing& landing) const {
    const auto [grid, gone] = foresee(landing);
    const int slot = landing.cell && !landing.swallower ? slotOf(*landing.cell) : -1;
    if (slot < 0) {
        // A swallowed shot brings the frog or the mud nearer to its end.
        const int mouth = landing.swallower ? slotOf(*landing.swallower) : -1;
        const float feeding = mouth < 0 ? kHarmlessMiss : worthOfRemoving(grid_, CellSet().set(mouth)) / 4;
        return feeding + (gone.any() ? worthOfRemoving(grid_, gone) : 0);
    }
    const float removal = gone.any() ? kComboWorth + worthOfRemoving(grid, gone) : 0;
    return removal + worthToFoxes(*landing.cell) + (gone[slot] ? 0 : worthOfStaying(grid, *landing.cell));
}

}  // namespace drive
