#include "tools/drive/ShotJudge.h"

#include <ranges>

#include "play/GamePlayLayer.h"

namespace drive {
namespace {

using enum BubbleType;

constexpr size_t kSmallestMatch = 3;
constexpr int kDecksShown = 3;

constexpr float kTargetWorth = 14;
constexpr float kNearTargetWorth = 5;  // Falls off with the distance.
constexpr float kMoveWorth = 8;
constexpr float kComboWorth = 2;     // Of popping anything at all.
constexpr float kPairShare = 0.4f;   // Of what a pair will bring once a third joins it.
constexpr float kCoverShare = 0.3f;  // Of each bubble that a stray shot buries.
constexpr float kHarmlessMiss = -0.5f;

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
    const int x = cell.x + kMargin;
    const int y = cell.y - firstRow_;
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight ? y * kWidth + x : -1;
}

template <class Visit>
void ShotJudge::forNeighbors(int slot, Visit visit) const {
    for (const IntVec2 cell : hex::neighbors({slot % kWidth - kMargin, slot / kWidth + firstRow_})) {
        if (const int next = slotOf(cell); next >= 0) visit(next);
    }
}

template <class Filter>
ShotJudge::CellSet ShotJudge::spread(CellSet reached, Filter accepts) const {
    std::array<int, kSize> open;
    int count = 0;
    for (int slot = 0; slot < kSize; ++slot) {
        if (reached[slot]) open[count++] = slot;
    }
    while (count > 0) {
        forNeighbors(open[--count], [&](int next) {
            if (reached[next] || !accepts(next)) return;
            reached.set(next);
            open[count++] = next;
        });
    }
    return reached;
}

ShotJudge::ShotJudge(const GamePlayLayer& play)
    : mode_(play.getLevel().mode),
      firstRow_(play.getBoard().getFirstVisibleRow()),
      isRainbow_(play.getBooster() == BoosterType::Rainbow) {
    if (play.getCannonBubble()) color_ = play.getCannonBubble()->kind.color;
    if (play.getSpareBubble()) coming_.push_back(play.getSpareBubble()->kind.color);
    for (const BubbleSprite* bubble : play.getDecks() | std::views::take(kDecksShown))
        coming_.push_back(bubble->kind.color);

    // What reaches out of sight is taken to be held up there.
    const bool hangsFromTop = !play.getBoard().topBounces() || firstRow_ > 0;
    for (BubbleSprite* bubble : play.getBoard().getVisibleBubbles()) {
        const int slot = slotOf(bubble->cell);
        if (slot < 0) continue;
        const BubbleKind kind = bubble->owner()->kind;
        seen_[slot] = {kind, bubble->overlayType()};
        filled_.set(slot);
        anchors_[slot] = kind.type == Fox || kind.type == SpiderWhite || (hangsFromTop && bubble->cell.y == firstRow_);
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
        seen_[slot].worth = 0.4f + kNearTargetWorth / (1 + nearest * nearest / 2);
        if (seen_[slot].kind.type == Bonus) seen_[slot].worth = kMoveWorth;
    }
    for (const int target : targets_) seen_[target].worth = kTargetWorth;
}

// --- What a shot does

bool ShotJudge::isMatchable(const Seen& bubble) {
    return factsOf(bubble.kind.type).popsInMatch;
}

ShotJudge::CellSet ShotJudge::groupOf(int slot, BubbleColor color) const {
    return spread(CellSet().set(slot),
                  [&](int next) { return isMatchable(seen_[next]) && seen_[next].kind.color == color; });
}

// The shot's own slot is among them when it pops.
ShotJudge::CellSet ShotJudge::popped(int slot) const {
    CellSet gone;
    if (isRainbow_) {
        gone.set(slot);
        forNeighbors(slot, [&](int next) {
            if (isMatchable(seen_[next])) gone |= groupOf(next, seen_[next].kind.color);
        });
        return gone;
    }
    if (const CellSet group = groupOf(slot, color_); group.count() >= kSmallestMatch) gone = group;
    forNeighbors(slot, [&](int next) { addBlasts(next, gone); });
    return gone;
}

void ShotJudge::addBlasts(int slot, CellSet& gone) const {
    const BubbleType type = seen_[slot].kind.type;
    if (gone[slot] || (type != Bomb && type != BombSnail && type != Missile)) return;
    gone.set(slot);
    const auto destroy = [&](int victim) {
        if (!filled_[victim] || seen_[victim].kind.type == Fox || seen_[victim].kind.type == SpiderWhite) return;
        addBlasts(victim, gone);
        gone.set(victim);
    };
    if (type != Missile) return forNeighbors(slot, destroy);
    for (int x = 0; x < kWidth; ++x) destroy(slot - slot % kWidth + x);
}

float ShotJudge::worthOfRemoving(const CellSet& gone, int added) const {
    CellSet standing = filled_;
    float worth = 0;
    for (int slot = 0; slot < kSize; ++slot) {
        if (!gone[slot]) continue;
        // Slime takes the first pop.
        if (seen_[slot].overlay == MuddySlime) {
            worth += seen_[slot].worth / 2;
        } else {
            standing.reset(slot);
        }
    }
    if (added >= 0 && !gone[added]) standing.set(added);
    const CellSet lost = filled_ & ~spread(anchors_ & standing, [&](int next) { return standing[next]; });
    for (int slot = 0; slot < kSize; ++slot) {
        if (lost[slot]) worth += seen_[slot].worth;
    }
    return worth;
}

// Of a shot that pops nothing: it may make a pair, and it is in the way of whatever it covers.
float ShotJudge::worthOfStaying(int slot) const {
    const CellSet pair = groupOf(slot, color_);
    float worth = pair.count() > 1 ? kPairShare * worthOfRemoving(pair) : -1;
    forNeighbors(slot, [&](int next) {
        const BubbleType type = seen_[next].kind.type;
        if (type == MysteryBox || type == BirdEgg || type == ColorBucket) {
            worth += 2;
        } else if (!pair[next]) {
            worth -= kCoverShare * std::min(seen_[next].worth, kNearTargetWorth);
        }
    });
    return worth;
}

// A fox falls to a shot of its own colour, and takes the colour of any other.
float ShotJudge::worthToFoxes(int slot) const {
    const auto soonness = [this](BubbleColor color) {
        const auto wait = std::ranges::find(coming_, color) - coming_.begin();
        return wait < std::ssize(coming_) ? 0.6f - 0.08f * static_cast<float>(wait) : 0.2f;
    };
    float worth = 0;
    forNeighbors(slot, [&](int next) {
        const auto [type, color] = seen_[next].kind;
        if (type != Fox) return;
        worth = 2 * kTargetWorth * (isRainbow_ || color == color_ ? 1 : (soonness(color_) - soonness(color)) / 2);
    });
    return worth;
}

float ShotJudge::worthOf(const Landing& landing) const {
    CellSet gone;
    for (const IntVec2 cell : landing.passed) {
        if (slotOf(cell) >= 0) gone.set(slotOf(cell));
    }
    if (landing.tornado && slotOf(*landing.tornado) >= 0) gone.set(slotOf(*landing.tornado));

    // A swallowed shot brings the frog or the mud nearer to its end.
    const int slot = landing.cell && !landing.swallower ? slotOf(*landing.cell) : -1;
    if (slot < 0) {
        const int mouth = landing.swallower ? slotOf(*landing.swallower) : -1;
        const float feeding = mouth < 0 ? kHarmlessMiss : worthOfRemoving(CellSet().set(mouth)) / 4;
        return feeding + (gone.any() ? worthOfRemoving(gone) : 0);
    }

    gone |= popped(slot);
    const float removal = gone.any() ? kComboWorth + worthOfRemoving(gone, slot) : 0;
    return removal + worthToFoxes(slot) + (gone[slot] ? 0 : worthOfStaying(slot));
}

}  // namespace drive
