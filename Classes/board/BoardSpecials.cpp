// What the special bubbles, and the fox, do between two shots. actedThisTurn keeps any bubble from being moved twice.
#include "board/Board.h"
#include "board/Fox.h"
#include "board/bubbles/Bubbles.h"
#include "board/geometry/Math.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

bool canBeCarried(const BubbleSprite* bubble) {
    return !bubble->actedThisTurn && !bubble->isExploded && !bubble->isBoss() && !bubble->isBossChild();
}

// Marks the whole list before a caller's loop starts, so the first tornado or snail cannot take
// along one that comes later in the list. The result refers to the argument: in a range-for, pass
// a named list, as a temporary may be gone before the loop runs. Null entries are allowed because
// a waterwheel's ring has gaps.
template <class Bubbles>
const Bubbles& markActed(const Bubbles& bubbles) {
    for (BubbleSprite* bubble : bubbles) {
        if (bubble) bubble->actedThisTurn = true;
    }
    return bubbles;
}

// Near means at most two apart on both axes: (4,4) and (6,6) are near, (4,4) and (7,4) are not.
bool isNear(IntVec2 a, IntVec2 b) {
    return std::abs(a.x - b.x) < 3 && std::abs(a.y - b.y) < 3;
}

}  // namespace

// Runs once the shot has settled, before endTurn. The order decides who gets a bubble first:
// whatever a tornado carries is marked, so a wheel next to it stays still and a snail cannot swap
// with it.
void Board::onBeforeNewTurn() {
    doBubbles([](BubbleSprite& bubble) { bubble.hitMark = false; });

    // A turn that only a burst at the wall began leaves the chameleons and the wheels alone.
    if (snapshotWanted) {
        for (BubbleSprite* bubble : getBubbles2(BubbleType::Chameleon))
            static_cast<BubbleChameleon*>(bubble)->changeColor();
    }
    runTornadoes();
    if (snapshotWanted) turnWaterwheels();
    for (BubbleSprite* bubble : getBubbles2(BubbleType::Bonus)) {
        // Marked only now, so a tornado or a wheel could still carry it, but a snail no longer
        // can.
        bubble->actedThisTurn = true;
        static_cast<BubbleBonus*>(bubble)->updateNumberOneStep();
    }
    moveSnails();
    if (level->mode == LevelMode::Fox && playLayer->getFox().isAngry()) throwFoxBubbles();
}

void Board::runTornadoes() {
    const Bubbles tornadoes = getBubbles2(BubbleType::Tornado);
    List<IntVec2> blocked;  // Where tornadoes stand, or are going.
    for (BubbleSprite* bubble : markActed(tornadoes)) {
        auto& tornado = static_cast<BubbleTornado&>(*bubble);
        const bool isInView = tornado.cell.y >= getFirstVisibleRow();
        if (isInView) tornado.updateState();
        if (!isInView || !tornado.isReadyToWhirl()) {
            blocked.push_back(tornado.cell);
            continue;
        }
        const Bubbles whirled =
            getNeighborBubbles(tornado.cell, [](const BubbleSprite& other) { return canBeCarried(&other); });
        if (whirled.empty()) continue;
        // The destination joins the list at once, which keeps the next tornado from settling near
        // it.
        blocked.push_back(pickTornadoDestination(tornado.cell, blocked));
        const auto [onStart, onEnd] = movingSteps();
        tornado.runAndGo(markActed(whirled), blocked.back(), onStart, onEnd);
    }
}

std::pair<std::function<void()>, std::function<void()>> Board::movingSteps() {
    // Should the move be cut short, the end step goes with it, and so does the count it holds.
    auto busy = std::make_shared<BusyCount::Hold>();
    // The count rises only when the start step runs, not when the pair is made. Both steps share
    // one Hold, so the end step releases what the start step took; without a start it releases
    // nothing.
    return {[this, busy] { *busy = movingCount.hold(); }, [busy] { busy->release(); }};
}

// A candidate is a free cell that touches a bubble, is not at either end of its row, and is near
// neither the start nor a blocked cell. From row 3 the search covers rows 0 to 8, or up to lastCol
// if that is less. With no candidate the tornado gets its own cell back.
IntVec2 Board::pickTornadoDestination(IntVec2 from, const List<IntVec2>& blocked) const {
    constexpr int kRange = 5;
    List<IntVec2> candidates;
    for (int y = std::max(0, from.y - kRange); y <= std::min(lastCol, from.y + kRange); ++y) {
        for (int x = 1; x < hex::rowLength(y) - 1; ++x) {
            const IntVec2 cell{x, y};
            if (hasBubble(cell) || !hasNeighborBubble(cell) || isNear(cell, from)) continue;
            if (blocked.find([cell](IntVec2 other) { return isNear(cell, other); }) < 0) candidates.push_back(cell);
        }
    }
    return candidates.empty() ? from : candidates[Math::random(candidates.count())];
}

void Board::turnWaterwheels() {
    const Bubbles wheels = getBubbles2(BubbleType::Waterwheel);
    for (BubbleSprite* wheel : markActed(wheels)) {
        const auto cells = hex::neighbors(wheel->cell);
        const Bubbles riders = getNeighborBubbles(wheel->cell);
        const bool hasRoom = std::ranges::all_of(cells, [this](IntVec2 cell) { return isCell(cell); });
        // One neighbour that cannot be carried holds the whole wheel. Two wheels side by side
        // therefore block each other, since markActed has already marked both.
        if (!hasRoom || riders.empty() || !std::ranges::all_of(riders, canBeCarried)) continue;

        BubbleWaterwheel::Ring ring;
        // The ring keeps the order of hex::neighbors, with null for an empty cell.
        std::ranges::transform(cells, ring.begin(), [this](IntVec2 cell) { return getBubble(cell); });
        const auto [onStart, onEnd] = movingSteps();
        static_cast<BubbleWaterwheel*>(wheel)->rotate(markActed(ring), onStart, onEnd);
    }
}

void Board::moveSnails() {
    constexpr float kSeconds = 0.5f;
    const Bubbles snails = getBubbles([](const BubbleSprite& bubble) {
        return canBeCarried(&bubble) &&
               (bubble.kind.type == BubbleType::BombSnail || bubble.overlayType() == BubbleType::Snail);
    });
    for (BubbleSprite* snail : markActed(snails)) {
        const Bubbles partners = getNeighborBubbles(snail->cell, [](const BubbleSprite& other) {
            return canBeCarried(&other) && other.isMovable() && !other.overlay &&
                   other.kind.type != BubbleType::WhiteChick;
        });
        if (partners.empty()) continue;
        BubbleSprite* partner = partners[Math::random(partners.count())];
        partner->actedThisTurn = true;
        // Both go to their cells first, because each one's position is read below as the other's
        // target.
        placeAtCell(*snail);
        placeAtCell(*partner);

        const auto arrive = [this, snail, partner, busy = movingCount.hold()] {
            // Both moves last equally long, so the partner's may still be running when the snail
            // arrives. It is stopped before the swap so that it cannot shift the partner
            // afterwards.
            partner->stopActionByTag(kErrandTag);
            swapBubbles(*snail, *partner);
            busy.release();
        };
        partner->runAction(act::moveTo(kSeconds, snail->getPosition()), kErrandTag);
        snail->runAction(act::sequence(act::moveTo(kSeconds, partner->getPosition()), act::call(arrive)), kErrandTag);
    }
}

// Two to four bubbles, onto the lowest unbroken run of rows.
void Board::throwFoxBubbles() {
    constexpr float kSpeed = 2560;
    // Here lastCol is a row index. With rows 9 to 11 filled, row 8 empty and lastCol 12, the run
    // starts at 8 and the scan covers rows 8 to 12.
    int firstRow = std::max(lastCol - 1, 0);
    while (firstRow > 0 && !getBubblesAtCol(firstRow).empty()) --firstRow;

    List<IntVec2> cells;
    for (int y = firstRow; y <= lastCol; ++y) {
        for (int x = 0; x < hex::rowLength(y); ++x) {
            if (!hasBubble({x, y}) && hasNeighborBubble({x, y})) cells.push_back({x, y});
        }
    }
    // The wanted number is drawn once, then random cells are dropped until it is met. If there are
    // fewer cells to begin with, all of them are used.
    for (const int wanted = Math::random(2, 5); cells.count() > wanted;) cells.takeAt(Math::random(cells.count()));

    const Vec2 from = convertToNodeSpace(playLayer->getFox().getThrowPos());
    for (const IntVec2 cell : cells) {
        // The bullet is a child of the board and not of the root node, so rootPos is added. At
        // 2560 units a second, a flight of 1280 takes half a second.
        const Vec2 to = rootPos + getBubblePosUnderRoot(cell);
        const auto arrive = [this, cell, busy = movingCount.hold()] {
            addBubble(level->getCannonBubble(), cell);
            busy.release();
        };
        auto* bullet = create<ObjAni>(AniKind::FoxBullet);
        bullet->setPosition(from);
        bullet->runAction(
            act::sequence(act::moveTo(from.distanceTo(to) / kSpeed, to), act::call(arrive), act::removeSelf()));
        addChild(bullet, 4);
    }
    playLayer->getFox().doLaugh();
}
