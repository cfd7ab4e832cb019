// The board's set-up, and its store of bubbles by cell.
#include "board/Board.h"

#include <algorithm>
#include <ranges>

#include "board/Bodies.h"
#include "board/SpawnManager.h"
#include "board/bubbles/Targets.h"
#include "board/geometry/Math.h"
#include "engine/scene/Director.h"
#include "engine/timeline/NodeFiles.h"
#include "shell/player/uiData.h"

using namespace engine;

namespace {

// Heights on a screen of 1280 points; a taller one adds its spare room.
constexpr float kBoardTop = 1120;
constexpr float kShotCeiling = 1145;
constexpr float kTopWallHeight = 1125;

}  // namespace

Board::Board() : spawnManager(SpawnManager::getInstance()) {}

bool Board::init() {
    rootPos = {hex::kFieldWidth / 2, kBoardTop + uiData::boardOffY};
    rootNode = create<Node>();
    fringeNode = loadNode("Node_ui_level_fringe.csb");
    for (Node* node : {rootNode, fringeNode}) {
        node->setPosition(rootPos);
        addChild(node);
    }
    return true;
}

// Only pointers to the level and the screen are kept, so both must outlive the board's use of
// them. The order matters: isCell() reads isSpiderLevel while bubbles are placed, and
// createPhysicsWalls() works from leftLimit.
void Board::initWithLevel(Level& boardLevel, BoardListener& layer) {
    level = &boardLevel;
    playLayer = &layer;
    isSpiderLevel = level->mode == LevelMode::Spider;

    const float left = uiData::Ins().playOrigin.width;
    leftLimit = left + bubbleRadius;
    rightLimit = left + hex::kFieldWidth - bubbleRadius;
    topLimit = kShotCeiling + uiData::boardOffY;
    cannonPos = layer.getCannonPos();
    cornerDistance = cannonPos.distanceTo({rightLimit, topLimit});
    // calcHintLinePos() compares an aim with this angle: a steeper tilt meets a side wall first, a
    // smaller one the top.
    cornerAngle = Math::getRotation(cannonPos, {rightLimit, topLimit});

    createPhysicsWalls();
    createBubbles();
    // Comes after createBubbles(), because a snail overlay raises its host too.
    resetBubbleZOrders();
    resetForNewTurn();
}

void Board::createPhysicsWalls() {
    const Size window = Director::get().getVisibleSize();
    const auto addWall = [this](Vec2 position, Size size, Vec2 offset) {
        auto* wall = create<Node>();
        wall->setPosition(position);
        wall->setPhysicsBody(bodies::wall(size, offset));
        playLayer->getStage().addChild(wall);
        return wall;
    };
    const float left = leftLimit - bubbleRadius;
    const Size side{35, window.height * 200};
    addWall({left, 0}, side, {-10, 0});
    addWall({left + hex::kFieldWidth, 0}, side, {10, 0});
    topWall = addWall({window.width / 2, kTopWallHeight + uiData::boardOffY}, {window.width, 10}, {0, 5});
    // The body's enabled flag is the only record of whether the wall is up: isTopWallUp() reads it
    // and raiseTopWall() sets it.
    topWall->getPhysicsBody()->setEnabled(false);
    topWallMarker = create<Node>();
    topWallMarker->setPosition(topWall->getPosition());
    playLayer->getStage().addChild(topWallMarker);
}

bool Board::isTopWallUp() const {
    return topWall->getPhysicsBody()->isEnabled();
}

void Board::raiseTopWall() {
    // A call made while itemBusy is held is dropped, not remembered, so the wall stays down until
    // a later call.
    if (!itemBusy) topWall->getPhysicsBody()->setEnabled(true);
}

void Board::createBubbles() {
    for (const auto& [cell, kind] : level->mapBubbles) {
        // The spider's cell is recorded only if the bubble really found a place; otherwise spiderX
        // and spiderY stay as they were.
        if (addBubble(kind, cell) && kind.type == BubbleType::SpiderWhite) {
            spiderX = cell.x;
            spiderY = cell.y;
        }
    }
    // Overlays need their hosts on the grid, hence the second pass. One whose cell stayed empty is
    // skipped.
    for (const auto& [cell, kind] : level->overlapBubbles) {
        BubbleSprite* host = getBubble(cell);
        if (!host) continue;
        if (auto* overlay = spawnManager->spawnBubbleOverlap(kind, *host)) host->setOverlap(*overlay);
    }
}

// Whatever reaches over its neighbours is drawn above them.
void Board::resetBubbleZOrders() {
    doBubbles([](BubbleSprite& bubble) {
        const BubbleType type = bubble.kind.type;
        const bool isSnail = type == BubbleType::BombSnail || bubble.overlayType() == BubbleType::Snail;
        // addBubble() puts bubbles in at 0, so one that arrives later has no raised order until
        // this runs again.
        bubble.setZOrder(type == BubbleType::SpiderWhite ? 3 : type == BubbleType::Tornado ? 2 : isSnail ? 1 : 0);
    });
}

// --- Cells

bool Board::isCell(IntVec2 cell) const {
    // A spider level takes any column, even a negative one; elsewhere the cell must lie within its
    // row. There is no lower limit on rows here, since setBubble() grows the grid.
    return cell.y >= 0 && (isSpiderLevel || hex::isInRow(cell));
}

BubbleSprite* Board::getBubble(IntVec2 cell) const {
    // Rows below lastCol are answered before any indexing, as the columns may not reach that far.
    if (cell.y < 0 || cell.y > lastCol) return nullptr;
    if (hex::isInRow(cell)) return columns[cell.x][cell.y];
    const int index = outsideBubbles.find([cell](const BubbleSprite* bubble) { return bubble->cell == cell; });
    return index < 0 ? nullptr : outsideBubbles[index];
}

bool Board::setBubble(IntVec2 cell, BubbleSprite* bubble) {
    // A bubble makes room for itself below the last row; an empty cell there is no news.
    if (!isCell(cell) || (!bubble && cell.y > lastCol)) return false;
    if (bubble && cell.y > lastCol) {
        lastCol = cell.y;
        // Columns grow but never shrink. With lastCol at 9, a bubble in row 11 makes them 12 long;
        // if lastCol later falls to 8, they keep their 12 entries, the spare ones null.
        for (Bubbles& column : columns) column.resize(std::max(column.count(), lastCol + 1));
    }
    if (hex::isInRow(cell)) {
        // Overwrites without recycling what stood here, so callers first check that the cell is
        // free or keep hold of the old bubble.
        columns[cell.x][cell.y] = bubble;
    } else {
        // Erasing first serves both clearing and replacing, and keeps one entry per cell.
        std::erase_if(outsideBubbles, [cell](const BubbleSprite* other) { return other->cell == cell; });
        if (bubble) outsideBubbles.push_back(bubble);
    }
    // Clearing a cell leaves the old bubble's own `cell` untouched; liftBubble() and swapBubble()
    // see to that themselves.
    if (bubble) bubble->cell = cell;
    return true;
}

// Bubbles outside the rows count as well. An empty board ends at -1.
void Board::recalcLastCol() {
    while (lastCol >= 0 && getBubblesAtCol(lastCol).empty()) --lastCol;
}

bool Board::hasNeighborBubble(IntVec2 cell) const {
    return std::ranges::any_of(hex::neighbors(cell), [this](IntVec2 neighbor) { return hasBubble(neighbor); });
}

bool Board::isValidTargetPos(IntVec2 cell, bool orAir) const {
    if (orAir) return isValidTargetPosOrAir(cell);
    // The row just below the lowest is open to a shot. On an empty board lastCol is -1, which
    // leaves row 0 alone.
    return isCell(cell) && cell.y <= lastCol + 1 && !getBubble(cell);
}

bool Board::isValidTargetPosOrAir(IntVec2 cell) const {
    if (!isCell(cell) || cell.y > lastCol + 1) return false;
    const BubbleSprite* bubble = getBubble(cell);
    return !bubble || isPassThrough(bubble->kind.type);
}

BubbleSprite* Board::addBubble(BubbleKind kind, IntVec2 cell) {
    return addBubble(spawnManager->spawnBubbleSprite(kind, *this), cell);
}

BubbleSprite* Board::addBubble(BubbleSprite& bubble, IntVec2 cell) {
    auto* boss = bubble.isBoss() ? static_cast<BubbleBoss*>(&bubble) : nullptr;
    const auto offsets = boss ? boss->getChildOffsets(hex::parity(cell.y)) : std::span<const IntVec2>{};
    const auto isFree = [&](IntVec2 offset) { return isCell(cell + offset) && !hasBubble(cell + offset); };
    // The cells of a boss are checked together before anything is placed, so it goes in whole or
    // not at all.
    if (!isFree(IntVec2::ZERO) || !std::ranges::all_of(offsets, isFree)) {
        bubble.recycle();
        return nullptr;
    }

    // The cell must be set before placeAtCell(), which reads it.
    setBubble(cell, &bubble);
    placeAtCell(bubble);
    bubble.setScale(bubbleScale);
    rootNode->addChild(&bubble, 0);
    if (boss) {
        // Child i belongs to offset i, so the two lists must run in the same order.
        for (size_t i = 0; i < offsets.size(); ++i) addBubble(*boss->children[i], cell + offsets[i]);
    }
    return &bubble;
}

BubbleSprite* Board::convertBubble(BubbleSprite& bubble, BubbleKind kind) {
    // Spawned first, so that the pool does not hand back the very bubble that is being replaced.
    BubbleSprite& replacement = spawnManager->spawnBubbleSprite(kind, *this);
    // Read before discardBubble(), which resets the bubble's cell.
    const IntVec2 cell = bubble.cell;
    discardBubble(bubble);
    // The old bubble is already gone, so a null result, as when a larger replacement does not fit,
    // leaves its cell empty.
    return addBubble(replacement, cell);
}

void Board::convertBubble(const List<BubbleSprite*>& bubbles, BubbleKind kind) {
    for (BubbleSprite* bubble : bubbles) convertBubble(*bubble, kind);
}

void Board::removeBubble(BubbleSprite& bubble, bool keep) {
    if (bubble.isBoss()) static_cast<BubbleBoss&>(bubble).releaseChildren();
    liftBubble(bubble);
    if (!keep) bubble.onDestroy();
}

void Board::discardBubble(BubbleSprite& bubble) {
    removeBubble(bubble, true);
    bubble.recycle();
}

void Board::liftBubble(BubbleSprite& bubble) {
    if (!holds(bubble)) return;
    for (const auto& group : bubbleLists) group->remove(bubble);
    setBubble(bubble.cell, nullptr);
    // Only a loss from the lowest row can change lastCol. The cell becomes MINUS_ONE, so holds()
    // is false from here on and a second lift does nothing.
    if (std::exchange(bubble.cell, IntVec2::MINUS_ONE).y == lastCol) recalcLastCol();
}

void Board::swapBubbles(BubbleSprite& a, BubbleSprite& b, bool move) {
    if (holds(b)) swapBubble(a, b.cell, move);
}

void Board::swapBubble(BubbleSprite& bubble, IntVec2 cell, bool move) {
    if (!holds(bubble)) return;
    BubbleSprite* other = getBubble(cell);
    // Nothing displaces part of a boss.
    if (other != &bubble && isCell(cell) && !(other && other->owner()->isBoss())) {
        const IntVec2 from = bubble.cell;
        // Cleared while bubble.cell is still `from`: outside the rows entries are found by their
        // bubble's cell, and after the move the old entry would remain as a duplicate.
        setBubble(from, nullptr);
        setBubble(cell, &bubble);
        if (other) {
            setBubble(from, other);
            if (move) placeAtCell(*other);
        }
        // The move may have emptied the lowest row.
        recalcLastCol();
    }
    // Runs even when the swap was refused, which then stands the bubble back on its own cell.
    if (move) placeAtCell(bubble);
}

void Board::swapBubblesRandomly(const Bubbles& bubbles) {
    // Makes one swap fewer than there are bubbles: five bubbles get four. Lists of none or one
    // skip the loop. Both draws may pick the same bubble, which then keeps its cell.
    for (int i = 1; i < bubbles.count(); ++i) {
        BubbleSprite& a = *bubbles[Math::random(bubbles.count())];
        BubbleSprite& b = *bubbles[Math::random(bubbles.count())];
        swapBubbles(a, b);
    }
}

// Loops until no action carries the wobble tag, since one still running could move the bubble off
// its cell again. Actions under other tags, such as kErrandTag, are left alone.
void Board::placeAtCell(BubbleSprite& bubble) const {
    while (bubble.getActionByTag(kWobbleTag)) bubble.stopActionByTag(kWobbleTag);
    bubble.setPosition(getBubblePosUnderRoot(bubble.cell, bubble.kind.type));
}

// --- Queries

Board::Bubbles Board::getAllBubbles() const {
    Bubbles all;
    all.setSize((lastCol + 1) * hex::kColumns);
    doBubbles([&](BubbleSprite& bubble) { all.push_back(&bubble); });
    return all;
}

int Board::getFirstVisibleRow() const {
    // Gives the first row n for which n * rowHeight + 2 * bubbleRadius + 25 reaches the board's
    // height. A quotient of 2.5 gives row 3; a board at height 0 gives a negative one, which is
    // raised to row 0.
    return std::max(0, static_cast<int>(std::ceil((getPosition().y - 25 - 2 * bubbleRadius) / rowHeight)));
}

Board::Bubbles Board::getVisibleBubbles() const {
    const int first = isSpiderLevel ? 0 : getFirstVisibleRow();
    return getBubbles([first](const BubbleSprite& bubble) { return bubble.cell.y >= first; });
}

Vec2 Board::getBubblePosUnderRoot(IntVec2 cell, BubbleType type) const {
    // A bubble stands halfway down the rows that it covers: a boss of 3 or 4 cells hangs from its own, and one of 7
    // has its own in the middle.
    float middleRow = static_cast<float>(cell.y);
    if (factsOf(type).cells > 1) {
        const auto rows = rules::footprint(type, cell) | std::views::transform(&IntVec2::y);
        const auto [top, bottom] = std::ranges::minmax(rows);
        // A footprint over rows 4 and 5 gives 4.5; one over rows 3 to 5 gives 4.
        middleRow = static_cast<float>(top + bottom) / 2;
    }
    // Centres lie two radii apart, and a row of parity 1 is shifted by one radius: column 2 is 5
    // radii from the field's left edge at parity 0 and 6 at parity 1. Subtracting rootPos.x, half
    // the field's width, measures from the root in the middle.
    return {bubbleRadius * static_cast<float>(2 * cell.x + 1 + hex::parity(cell.y)) - rootPos.x,
            -bubbleRadius - rowHeight * middleRow};
}

Vec2 Board::getCellWorldPos(IntVec2 cell) const {
    // Uses the default type, so this is the centre of the cell itself, even where a boss covering
    // several rows is drawn elsewhere.
    return rootNode->convertToWorldSpace(getBubblePosUnderRoot(cell));
}
