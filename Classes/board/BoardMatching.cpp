// Finding what pops and what falls, and popping it bubble by bubble.
#include "board/Board.h"
#include "engine/actions/Actions.h"
#include "rules/Shot.h"

using namespace engine;

namespace {

// Finds the groups that pop or fall and pops them entry by entry as their delays run out.
// explodeBubbles first walks the queued groups; if none finishes, it searches for matches, mud
// slides and, when nothing is queued, clusters that hang from nothing, then walks again. Groups
// enter through queue, or through addGroup when they also score and pay coins. The searches share
// the reached marks that beginSearch resets, and hitMark names the bubbles still to be evaluated.
constexpr float kWobbleDistance = 8;

}  // namespace

void Board::queue(BubbleList group) {
    group.calcScore();
    // Each group is held by pointer, so a group being walked stays where it is when a pop adds
    // another and the vector grows.
    bubbleLists.push_back(std::make_unique<BubbleList>(std::move(group)));
}

void Board::addGroup(BubbleList group, Vec2 position) {
    queue(std::move(group));
    const BubbleList& added = *bubbleLists.back();
    turnScore += added.count() * added.score;
    // The chain adds up over the turn and each group shows the running total. With comboCount 0, a
    // group of 3 gives 1; once the combo is 1, a group of 4 adds 3 and shows 4.
    coinChain += added.count() + comboCount - 2;
    playLayer->ShowLabelAddCoinEffect(position, coinChain);
}

// --- Popping

// True when a group has finished.
bool Board::explodeBubbles() {
    if (explodeDueBubbles()) return true;
    getExplosionPossibilities();
    return explodeDueBubbles();
}

bool Board::explodeDueBubbles() {
    // A pop may queue further groups, which are handled in the same walk.
    for (size_t i = 0; i < bubbleLists.size(); ++i) explodeBubbleList(*bubbleLists[i]);
    // Finished groups are erased only after the walk, which goes by index and would otherwise skip
    // one.
    return std::erase_if(bubbleLists, [](const auto& group) { return group->count() == 0; }) > 0;
}

void Board::explodeBubbleList(BubbleList& group) {
    bool poppedColor = false;
    for (int i = 0; i < group.count();) {
        const auto [bubble, delay] = group.entries[i];
        // A waiting entry stays in the group unless its bubble has exploded some other way; then
        // it is taken out at once, or the group would linger for it.
        if (delay > 0 && !bubble->isExploded) {
            ++i;
            continue;
        }
        group.entries.takeAt(i);
        // Read before the pop, which may change or remove the bubble.
        poppedColor |= !bubble->isExploded && bubble->kind.color != BubbleColor::None;
        explodeBubbleByFunction(*bubble, group.kind, group.score);
    }
    if (poppedColor) updateBubbleColors();
    if (!comboCountedThisTurn) advanceCombo();
}

void Board::advanceCombo() {
    comboCountedThisTurn = true;
    ++comboCount;
    ++comboGoalCount;
    playLayer->onComboChanged(comboCount, BoardListener::ComboChange::Advanced);
}

void Board::explodeBubble(BubbleSprite& bubble, ExplosionReason reason, int score) {
    // The neighbours are found first: the pop may take the bubble off the grid.
    wobbleBubbles.clear();
    wobbleOffsets.clear();
    for (BubbleSprite* neighbor : getNeighborBubbles(bubble.cell)) {
        // The exchange also sets the flag, so a neighbour of several popping bubbles is wobbled
        // for the first one only. A neighbour of the same colour is left unflagged.
        if (neighbor->kind.color == bubble.kind.color || std::exchange(neighbor->actedThisTurn, true)) continue;
        wobbleBubbles.push_back(neighbor);
        wobbleOffsets.push_back((neighbor->getPosition() - bubble.getPosition()).normalized() * kWobbleDistance);
    }
    // A bubble may refuse to pop, for which explode returns false; it then keeps its cell and
    // nothing wobbles.
    if (!bubble.explode(reason, score)) return;

    removeBubble(bubble, !bubble.isBoss());
    for (int i = 0; i < wobbleBubbles.count(); ++i) {
        BubbleSprite& neighbor = *wobbleBubbles[i];
        const Vec2 offset = wobbleOffsets[i];
        if (!holds(neighbor)) continue;
        // The second move undoes the first, so the neighbour ends where it began: one straight to
        // the right goes 8 points right and 8 back.
        neighbor.runAction(act::sequence(act::moveBy(0.35f, offset), act::moveBy(0.25f, -offset)), kWobbleTag);
    }
}

void Board::updateBubbleColors() {
    Level::ColorCounts counts{};
    doBubbles([&](const BubbleSprite& bubble) { ++counts[indexOf(bubble.kind.color)]; });
    level->updateColors(counts, false);
}

// --- Finding groups

void Board::getExplosionPossibilities() {
    for (BubbleSprite* bubble : getBubbles([](const BubbleSprite& b) { return b.hitMark && !b.isExploded; })) {
        // An earlier one's group may have taken it in.
        if (bubble->hitMark) evaluateMarked(*bubble);
    }
    evaluateMud();
    // Support is judged only once no group is pending, since bubbles still waiting to pop would
    // seem to hold others up.
    if (bubbleLists.empty()) checkIsolation();
    if (!boosterShot) showPraise();
}

void Board::evaluateMarked(BubbleSprite& bubble) {
    bubble.hitMark = false;
    BubbleList group(BubbleListKind::Match);
    if (bubble.isSelfExplodable()) {
        group.add(&bubble, 0);
    } else {
        const BubbleColor color = bubble.kind.color;
        if (color == BubbleColor::None) return;
        beginSearch();
        group = growGroup(BubbleListKind::Match, bubble, [color](const BubbleSprite& other) {
            return rules::joinsMatch(other.kind, color) && !other.isExploded;
        });
        // The group includes the marked bubble itself, so a count of 1 means that nothing of its
        // colour joined it.
        if (group.count() == 1) missedShot = true;
        if (group.count() < rules::kSmallestMatch) return;
        group.color = color;
    }
    for (const auto& entry : group.entries) entry.bubble->hitMark = false;
    addGroup(std::move(group), bubble.getWorldPosition());
}

void Board::evaluateMud() {
    beginSearch();
    for (BubbleSprite* mud : getBubbles2(BubbleType::Mud)) {
        if (isReached(*mud)) continue;
        BubbleList group = growGroup(BubbleListKind::Match, *mud, [](const BubbleSprite& other) {
            return other.kind.type == BubbleType::Mud && !other.isExploded;
        });
        if (group.count() < rules::kSmallestMudSlide) continue;
        group.setOrders(0);
        // With no delay left, the whole slide goes in a single walk instead of in a wave.
        group.setDelays(0);
        addGroup(std::move(group), mud->getWorldPosition());
    }
}

bool Board::holdsItsCluster(const BubbleSprite& bubble) const {
    return rules::holdsItsCluster(level->mode, bubble.kind.type, bubble.cell.y);
}

void Board::checkIsolation() {
    beginSearch();
    for (BubbleSprite* seed : getAllBubbles()) {
        if (isReached(*seed)) continue;
        // The test accepts every bubble, so a cluster is whatever hangs together, whatever its
        // kinds. One member that holds is enough to keep all of it.
        BubbleList cluster = growGroup(BubbleListKind::Drop, *seed, [](const BubbleSprite&) { return true; });
        if (std::ranges::any_of(cluster.entries, [this](auto& entry) { return holdsItsCluster(*entry.bubble); }))
            continue;

        for (const auto& entry : cluster.entries) entry.bubble->hitMark = false;
        // A boss's further cells go when it does.
        std::erase_if(cluster.entries, [](const auto& entry) { return entry.bubble->isBossChild(); });
        cluster.setDelays(kWaveSeconds);
        addGroup(std::move(cluster), seed->getWorldPosition());
    }
}

void Board::showPraise() {
    if (turnScore < 1000) return;
    // A turn score of 1200 earns "good" and one of 1700 "amazing".
    if (turnScore < 2000) playLayer->showLabelEffect(turnScore < 1500 ? "good" : "amazing");
    turnScore = 0;
}
