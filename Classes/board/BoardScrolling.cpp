// Keeping the lowest row in its place: an ordinary board scrolls, and a spider's swings and bursts what strays.
#include "board/Board.h"
#include "board/bubbles/BubblePictures.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// Moves the board so that its lowest row keeps its distance from the cannon. An ordinary board
// slides by getScrollDistance, with topWallMarker moving in step; a spider's board swings for
// ever, and bubbles that swing too far or hang too low go to burst. Scrolls hold itemBusy and
// bursts hold movingCount until they end.
constexpr int kScrollTag = 2103;

}  // namespace

void Board::startLevel() {
    doInitialScrolling({});
    scheduleUpdate();
}

// How far the board must rise.
float Board::getScrollDistance() const {
    const float clearance = isSpiderLevel ? 120 : 210;
    // Positive when the lowest row hangs below the clearance line. With that line at 310 and the
    // row at 250, the board must rise 60.
    const float lowestRow = rootPos.y - bubbleRadius - rowHeight * static_cast<float>(lastCol);
    return convertToNodeSpace(cannonPos).y + clearance - lowestRow;
}

void Board::scroll(TimedAction* move, std::function<void()> completion) {
    topWallMarker->stopActionByTag(kScrollTag);
    topWallMarker->runAction(move->clone(), kScrollTag);
    const auto end = [busy = itemBusy.hold(), completion = std::move(completion)] {
        busy.release();
        if (completion) completion();
    };
    runAction(act::sequence(move, act::call(end)), kScrollTag);
}

void Board::doInitialScrolling(std::function<void()> completion) {
    if (isSpiderLevel) {
        const auto swing = [this](float degrees) {
            return act::sequence(act::ease(Ease::SineOut, act::rotateBy(1.5f, degrees)),
                                 act::call([this, degrees] { removeHitWallBubbles(degrees > 0); }),
                                 act::ease(Ease::SineIn, act::rotateBy(1.5f, -degrees)));
        };
        rootNode->runAction(act::forever(act::sequence(swing(-6), swing(6))));
    } else if (const float distance = getScrollDistance(); distance > 0) {
        // Long ways go faster: 300 points take 1 s, and 900 points take 1.5 s.
        return scroll(act::moveBy(distance / (distance > 500 ? 600 : 300), {0, distance}), std::move(completion));
    }
    if (completion) completion();
}

void Board::doScrolling() {
    // An undo may come while the last one is still scrolling.
    stopActionByTag(kScrollTag);
    topWallMarker->stopActionByTag(kScrollTag);
    // The board never sinks below its own zero: at height 100, a distance of -250 becomes -100.
    const float distance = std::max(getScrollDistance(), -getPosition().y);
    const float length = std::abs(distance);
    if (length < 0.1f) return;

    if (isSpiderLevel) {
        for (BubbleSprite* bubble : getBubblesAtCol(lastCol)) burst(*bubble, false);
    } else {
        scroll(act::ease(Ease::BounceOut, act::moveBy(length / (length > 200 ? 500 : 200), {0, distance})));
    }
}

void Board::removeHitWallBubbles(bool left) {
    const float top = rootNode->getWorldPosition().y - bubbleRadius;
    for (const auto& [bubble, position] : getBubbleWorldPositions(getAllBubbles())) {
        if (position.y > top || (left ? position.x < leftLimit : position.x > rightLimit)) burst(*bubble, true);
    }
}

void Board::burst(BubbleSprite& struck, bool startsTurn) {
    // A boss's cell stands for the whole boss. As isExploded is set at once, a boss with several
    // cells in the row bursts only once.
    BubbleSprite& bubble = *struck.owner();
    if (bubble.kind.type == BubbleType::SpiderWhite || bubble.isExploded || bubble.getActionByTag(kErrandTag)) return;
    bubble.isExploded = true;
    popBatchCounted = true;

    const auto pop = [this, &bubble, startsTurn, busy = movingCount.hold()] {
        playLayer->showParticles(burstParticles(bubble.kind.color), bubble.getWorldPosition());
        busy.release();
        popBatchCounted = false;
        removeBubble(bubble, false);
        const TurnState state = GameState::_state;
        // A burst by the swing opens a new settling round, so that whatever it cut loose is found.
        // In other states the turn is left as it is.
        if (startsTurn && (state == TurnState::Ready || state == TurnState::Settling)) startExplode();
    };
    bubble.runAction(act::sequence(act::scaleTo(0.14f, bubbleScale * 1.8f), act::call(pop)));
}
