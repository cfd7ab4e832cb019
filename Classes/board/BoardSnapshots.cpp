// Recording the board at the end of every shot's turn, and the steps that take it back to the record before.
#include "board/Board.h"
#include "board/SpawnManager.h"

namespace {

// The pointer leads into the snapshot itself, so it is good only while that snapshot lives
// unchanged. Null means the record has no bubble at that cell.
const BubbleData* findAt(const BoardSnapshot& snapshot, IntVec2 cell) {
    const auto found = std::ranges::find(snapshot, cell, &BubbleData::cell);
    return found == snapshot.end() ? nullptr : &*found;
}

// A frog one level up still counts as the same frog: skin 1 to 2 passes, while 1 to 3 or 2 to 1
// makes it a different bubble.
bool hasSwallowed(const BubbleData& before, const BubbleData& after) {
    return after.kind.type == BubbleType::Frog && after.kind == before.kind && after.skin == before.skin + 1;
}

// Whether the bubble can stay where it is. Its overlay may have changed.
bool isSameBubble(const BubbleData* before, const BubbleData* after) {
    return before && after && before->kind == after->kind &&
           (before->skin == after->skin || hasSwallowed(*before, *after));
}

}  // namespace

BoardSnapshot Board::takeSnapshot() const {
    BoardSnapshot snapshot;
    doBubbles([&](const BubbleSprite& bubble) {
        snapshot.push_back(
            {.cell = bubble.cell, .kind = bubble.kind, .overlay = bubble.overlayType(), .skin = bubble.skinLevel});
    });
    return snapshot;
}

void Board::setAllBubbles() {
    // A turn without a shot cannot be undone by itself, and only brings the newest record up to date.
    if (!std::exchange(snapshotWanted, false)) removeLastBubbleInfo();
    snapshots.push_back(takeSnapshot());
}

void Board::removeLastBubbleInfo() {
    if (!snapshots.empty()) snapshots.pop_back();
}

// Compares the two newest records cell by cell. Red before and blue now gives two steps: blue as
// it stands, then red with PutBack. The steps for what is there now come before the put-backs, so
// a cell can be emptied before it is filled again.
List<BubbleData> Board::getAllStepBubbleInfo() const {
    List<BubbleData> steps;
    if (snapshots.count() < 2) return steps;
    const BoardSnapshot& older = snapshots[snapshots.count() - 2];
    const BoardSnapshot& newer = snapshots.back();

    for (const BubbleData& after : newer) {
        const BubbleData* before = findAt(older, after.cell);
        if (!isSameBubble(before, &after)) {
            steps.push_back(after);
        } else if (hasSwallowed(*before, after)) {
            // A frog that went from skin 1 to 2 is sent as -2, which sets this step apart from the
            // plain one above.
            steps.emplace_back(after).skin = -after.skin;
        }
    }
    for (const BubbleData& before : older) {
        const BubbleData* after = findAt(newer, before.cell);
        // When only the overlay changed, this PutBack is the sole step for the cell, and
        // showAddBubble then finds the bubble in place and renews its overlay.
        if (isSameBubble(&before, after) && before.overlay == after->overlay) continue;
        steps.emplace_back(before).flag = BubbleData::Flag::PutBack;
    }
    return steps;
}

BubbleSprite* Board::showAddBubble(const BubbleData& data) {
    BubbleSprite* bubble = getBubble(data.cell);
    addedNewBubble = !bubble;
    if (!bubble) {
        bubble = addBubble(data.kind, data.cell);
        if (!bubble) return nullptr;
    } else if (data.kind.type == BubbleType::Chameleon && data.kind != bubble->kind) {
        bubble->changeColor(data.kind.color);
    }

    bubble->removeOverlap();
    if (auto* overlay = spawnManager->spawnBubbleOverlap({data.overlay}, *bubble)) {
        bubble->setOverlap(*overlay);
    }
    resetBubbleZOrders();
    return bubble;
}

// BubbleList holds bare pointers, so a group left in bubbleLists could point to a bubble that is
// gone. Boss children are left alone.
void Board::ShowRemoveBubble(const BubbleData& data, bool keep) {
    BubbleSprite* bubble = getBubble(data.cell);
    if (!bubble || bubble->isBossChild()) return;
    // Taken back, not popped. Between turns no group is pending; none may keep it.
    bubbleLists.clear();
    if (!keep) return discardBubble(*bubble);
    removeBubble(*bubble, true);
    bubble->removeFromParent();
}

// The cell may hold another bubble by now, so the type is compared before the skin is touched.
void Board::UndoFrogBubbleSkin(const BubbleData& data) {
    const BubbleSprite* bubble = getBubble(data.cell);
    if (bubble && bubble->kind.type == data.kind.type) UndoBubbleSkin(data);
}

void Board::UndoBubbleSkin(const BubbleData& data) {
    if (BubbleSprite* bubble = getBubble(data.cell)) bubble->undoSkin(data.skin);
}

// Takes the caller's record as the one this turn adds. The flag goes down with it, so a
// setAllBubbles that follows replaces this record instead of adding a second.
void Board::setAllStepBubbleInfo(BoardSnapshot snapshot) {
    if (std::exchange(snapshotWanted, false)) snapshots.push_back(std::move(snapshot));
}

BubbleSprite& Board::createActionBubble(const BubbleData& data) {
    BubbleSprite& bubble = spawnManager->spawnBubbleSprite(data.kind, *this);
    bubble.setPosition(getBubblePosUnderRoot(data.cell, data.kind.type));
    bubble.setScale(bubbleScale);
    rootNode->addChild(&bubble, 0);
    return bubble;
}
