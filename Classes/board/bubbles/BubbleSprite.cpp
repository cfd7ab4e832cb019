/*
 * Carries a bubble from its spawn through hits and pops back to its pool. explode() first lets an
 * overlay take a match's pop; otherwise explodeSelf() makes the bubble fall, or scores it and
 * plays its death. onDestroy() counts the daily tasks and then calls recycle(), which can also be
 * reached without counting. The isExploded and isDestroyed flags keep a pop and a return to the
 * pool from happening twice in one life.
 */
#include "board/bubbles/BubbleSprite.h"

#include "board/Board.h"
#include "board/SpawnManager.h"
#include "board/bubbles/BubbleFruit.h"
#include "board/bubbles/BubbleOverlap.h"
#include "engine/physics/PhysicsBody.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataTaskDaily.h"

using namespace engine;

namespace {

enum ChildZ { TailZ = -100, OverlayZ = 100, HintZ = 200, ShellZ = 300 };

void discard(RefPtr<Node>& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

}  // namespace

bool Fallable::leavePlay(Node& self) {
    // The flag is set before anything else, so a call that comes back here during the steps below
    // gets false.
    if (std::exchange(isDestroyed, true)) return false;
    falling.release();
    self.setPhysicsBody(nullptr);
    self.detach();
    self.cleanup();
    return true;
}

void BubbleSprite::initWithKind(BubbleKind newKind, Board& newBoard) {
    board = &newBoard;
    kind = newKind;
    // Cached for has(). A change of kind.type without a new initWithKind() would leave the old
    // type's traits in force.
    traits_ = factsOf(kind.type).traits;
    cell = IntVec2::MINUS_ONE;
    popOrder = 0;
    hitMark = isExploded = strawLocked = actedThisTurn = isDestroyed = false;
    // Comes last, because a kind's set-up may need the board and the colour, as ensureColor()
    // does.
    initSprite();
}

BoardListener& BubbleSprite::playLayer() const {
    return *board->playLayer;
}

void BubbleSprite::ensureColor() {
    if (kind.color == BubbleColor::None) kind.color = board->level->getRandomColor().color;
}

// --- Hits and pops

void BubbleSprite::onHit(BubbleSprite& bullet, bool direct) {
    if (overlay && overlay->isExplodableWhenHit()) {
        overlay->explode();
    } else if (bullet.kind.type != BubbleType::BoosterRainbow) {
        onTouched(bullet, direct);
    }
}

void BubbleSprite::onTouched(BubbleSprite&, bool) {
    if (has(Triggered)) hitMark = true;
}

bool BubbleSprite::explode(ExplosionReason reason, int score) {
    if (isExploded) return false;
    if (reason == ExplosionReason::Match && overlay && overlay->isExplodable()) {
        // isExploded stays false, so the bubble can still pop later. Under a slime, the first
        // match breaks the slime and the second pops the bubble.
        overlay->absorbMatch();
        return false;
    }
    explodeSelf(reason, score);
    return true;
}

void BubbleSprite::explodeSelf(ExplosionReason reason, int score) {
    // Set before any effect or score, so that a further explode() on this bubble returns at once.
    isExploded = true;
    // Until the level is won, a target that is cut loose is rescued instead.
    const bool falls = reason == ExplosionReason::Drop && isDroppable() && (!isEnemy() || board->level->isSuccess());
    if (falls) {
        // When drop() gives false, the bubble goes on to its death animation below, without a
        // score.
        if (drop()) return;
    } else if (reason == ExplosionReason::Rainbow) {
        showParticles("particles/wucaiqiudie.plist", 0.04f);
        playLayer().addScore(score);
    } else if (reason == ExplosionReason::Rocket) {
        playSound(SoundEffect::RocketBoom);
        showParticles("particles/rocketdie.plist");
        playLayer().addScore(score);
    } else if (kind.type != BubbleType::BoosterRainbow) {
        // A Drop that may not fall also ends here, such as a target cut loose before the win, and
        // is paid its score.
        playLayer().addScore(score);
    }
    // The board removes a boss, together with its cells.
    if (!playDeathAnimation(reason) && !isBoss()) onDestroy();
}

// False for a bubble that has nothing to fall as.
bool BubbleSprite::drop() {
    const Vec2 from = getWorldPosition();
    if (isSelfDrop()) {
        // A running action could go on moving or fading the bubble as it falls.
        stopAllActions();
        setVisible(true);
        setOpacity(255);
        // The bubble itself stays in play, so it is neither counted nor pooled until it is
        // destroyed later.
        playLayer().addBubbleOrFruit(*this, from, Board::bubbleScale, PhysicsTag::Bubble);
        return true;
    }
    if (kind.color == BubbleColor::None) return false;
    BubbleFruit& fruit = SpawnManager::getInstance()->spawnFruit(kind.color, *board);
    playLayer().addBubbleOrFruit(fruit, from, Board::bubbleScale, PhysicsTag::Fruit);
    // The bubble is counted now, since the fruit that falls for it counts towards no task.
    onDestroy();
    return true;
}

void BubbleSprite::onDestroy() {
    // recycle() has a check of its own, but it comes too late to keep the tasks from being counted
    // twice.
    if (isDestroyed) return;
    if (kind.type == BubbleType::WhiteBird) DataTaskDaily::alterTaksCount(DailyTaskId::FreeWhiteBirds, 1);
    if (factsOf(kind.type).countsAsPop) {
        DataTaskDaily::alterTaksCount(DailyTaskId::PopBubbles, 1);
        DataTaskDaily::alterTaksCount(DailyTaskId::PopBubbles + indexOf(kind.color), 1);
    }
    recycle();
}

void BubbleSprite::recycle() {
    if (!leavePlay(*this)) return;
    board->liftBubble(*this);
    // initWithKind() does not clear these, so they would show up again in the next life.
    for (auto* decoration : {&tail, &hintEffect, &shellEffect}) discard(*decoration);
    // Pooled last, because from here on a spawn may hand the bubble out again.
    SpawnManager::getInstance()->returnBubbleSprite(*this);
}

void BubbleSprite::showEffect(AniKind effect, std::string_view clip, int variant) const {
    playLayer().showAnimation(effect, getWorldPosition(), clip, variant);
}

void BubbleSprite::showParticles(std::string_view file, float delay) const {
    playLayer().showParticles(file, getWorldPosition(), delay);
}

// --- What it wears

void BubbleSprite::setPivotRotation(float degrees) {
    setRotation(degrees);
    // At 30 degrees the picture gets -30 within the bubble, which adds up to 0.
    if (imageNode) imageNode->setRotation(-degrees);
}

void BubbleSprite::setOverlap(BubbleOverlap& newOverlay) {
    removeOverlap();
    if (!imageNode) return SpawnManager::getInstance()->returnBubbleOverlap(newOverlay);
    overlay = &newOverlay;
    overlay->setPosition(imageNode->getContentSize().center());
    imageNode->addChild(overlay, OverlayZ);
    // Must follow removeOverlap(), which clears strawLocked; a straw sets it again here.
    overlay->onAttach();
}

void BubbleSprite::removeOverlap() {
    if (!overlay) return;
    strawLocked = false;
    overlay->removeFromParent();
    SpawnManager::getInstance()->returnBubbleOverlap(*std::exchange(overlay, nullptr));
}

BubbleType BubbleSprite::overlayType() const {
    return overlay ? overlay->kind.type : BubbleType::None;
}

void BubbleSprite::addTail(Node* trail) {
    // A bubble that has a tail keeps it, and the new one is not attached.
    if (!trail || tail) return;
    tail = trail;
    addChild(trail, TailZ);
}

void BubbleSprite::removeTail(float afterSeconds) {
    if (tail && afterSeconds > 0) {
        // The tail stays set during the delay, so addTail() refuses another until it has gone.
        tail->runAfter(afterSeconds, [this] { discard(tail); });
    } else {
        discard(tail);
    }
}

void BubbleSprite::addEffectHint(ObjAni& hint) {
    discard(hintEffect);
    hintEffect = &hint;
    addChild(&hint, HintZ, HintZ);
    hint.setCompleteListener([this] { discard(hintEffect); });
}

void BubbleSprite::addEffectShell(ObjAni& node, Shell shell) {
    discard(shellEffect);
    shellEffect = &node;
    // The node's tag records which shell it is, for removeEffectShell() to read back.
    addChild(&node, ShellZ, static_cast<int>(shell));
}

std::optional<Shell> BubbleSprite::removeEffectShell() {
    if (!shellEffect) return std::nullopt;
    // Read before discard(), which sets shellEffect to null.
    const auto shell = static_cast<Shell>(shellEffect->getTag());
    discard(shellEffect);
    return shell;
}
