// The finger on the field: aiming while it is down, and firing when it lifts.
#include "board/bubbles/BubblePictures.h"
#include "board/geometry/Math.h"
#include "play/GamePlayLayer.h"
#include "play/HintLine.h"
#include "shell/sound/SoundManager.h"
#include "zelCore/Particle.h"

using namespace engine;

namespace {

// How far above the cannon the finger must be for an aim to count.
constexpr float kLowestAim = 80;
// Marks the pending return of the cannon to upright, so that it can be found and cancelled.
constexpr int kRecoveryTag = 357845;

}  // namespace

// --- The line

void GamePlayLayer::addNewHintLine() {
    // Makes one hidden line for each colour, so that aiming only has to pick one. Whether they are
    // long is fixed here from hasLongLine_, and a later change of that flag needs
    // ReloadLongHintLine().
    for (int color = 0; color < kColorCount; ++color) {
        hintLines_[color] = create<HintLine>();
        hintLines_[color]->initWithColor(static_cast<BubbleColor>(color), board_->cornerDistance, hasLongLine_);
        root_->require("Node_BS_Line").addChild(hintLines_[color], 2);
    }
    // After a reload the old pointer would lead to a line that has left the scene.
    shownHintLine_ = nullptr;
}

void GamePlayLayer::ReloadLongHintLine() {
    for (HintLine* line : hintLines_) line->removeFromParent();
    addNewHintLine();
}

void GamePlayLayer::hideHintLine() {
    if (HintLine* line = std::exchange(shownHintLine_, nullptr)) line->hide();
}

// Tells whether the point gives a valid aim, and if so turns the cannon and any booster to it. The
// last line is hidden first, so a refused point leaves none on the screen.
bool GamePlayLayer::showHintLine(Vec2 point) {
    hideHintLine();
    if ((!cannonBubble_ && !boosterNode_) || GameState::_isEnded || point.y < getCannonPos().y + kLowestAim)
        return false;
    const auto guide = board_->calcHintLinePos(point);
    if (!guide) return false;

    cannon_.aim(guide->angle);
    if (boosterNode_) boosterNode_->setRotation(guide->angle);
    // The booster is asked about first, because cannonBubble_ is null while one stands in the
    // cannon.
    shownHintLine_ = hintLines_[indexOf(boosterNode_ ? BubbleColor::None : cannonBubble_->kind.color)];
    shownHintLine_->show(getCannonPos(), *guide);
    return true;
}

// --- Touches

bool GamePlayLayer::aimAt(Vec2 point) {
    aimPoint_ = point;
    const bool isValid = showHintLine(point);
    cannon_.setBraced(isValid);
    // Only the long line earns a landing marker, and a missile gets none even then.
    const bool marksLanding = isValid && hasLongLine_ && booster_ != BoosterType::Missile;
    const auto landing = marksLanding ? board_->calcHitPos(point) : std::nullopt;
    landingMarker_->setVisible(landing.has_value());
    if (landing) landingMarker_->setPosition(*landing);
    return isValid;
}

void GamePlayLayer::stopAiming() {
    isAiming_ = false;
    landingMarker_->setVisible(false);
    cannon_.setBraced(false);
    hideHintLine();
    recoveryPaoUp();
}

void GamePlayLayer::recoveryPaoUp() {
    // A return that is already pending keeps its time, so repeated calls do not put it off.
    if (getActionByTag(kRecoveryTag)) return;
    runAfter(0.29f, [this] { cannon_.aim(0); })->setTag(kRecoveryTag);
}

bool GamePlayLayer::onTouchBegan(const Touch& touch) {
    if (undoBusy_ || GameState::_isEnded) return false;
    isAiming_ = true;
    // Otherwise a return left over from the last touch would straighten the cannon under the
    // finger.
    stopActionByTag(kRecoveryTag);
    if (aimAt(touch.location)) fingerAims_ = false;
    return true;
}

void GamePlayLayer::onTouchMoved(const Touch& touch) {
    // A point that gives no aim straightens the cannon at once, without the delay of
    // recoveryPaoUp().
    if (isAiming_ && !aimAt(touch.location)) cannon_.aim(0);
}

void GamePlayLayer::onTouchEnded(const Touch& touch) {
    // The finger may lift somewhere other than where it last moved to.
    const bool isAimed = isAiming_ && showHintLine(touch.location);
    stopAiming();
    if (isAimed && canShoot()) fire(touch.location);
}

// --- Firing

bool GamePlayLayer::canShoot() const {
    return GameState::_state == TurnState::Ready && !GameState::_isPaused && !GameState::_isEnded && isCannonReady_ &&
           !undoBusy_ && (cannonBubble_ || boosterNode_);
}

void GamePlayLayer::fire(Vec2 aim) {
    // Recorded before the cannon or the booster is emptied. Rewards that the shot earns are later
    // added to this same record.
    recordShot();
    Board::beginShot();
    if (booster_ == BoosterType::None) {
        shootBubble(aim);
        teachAfterShot();
    } else if (booster_ == BoosterType::Missile) {
        shootBoosterMissile(Math::getRotation(getCannonPos(), aim));
    } else if (booster_ == BoosterType::Rainbow) {
        shootBoosterRainbow(aim);
    } else {
        shootBoosterBorm(aim);
    }
}

void GamePlayLayer::shootBubble(Vec2 aim) {
    // The place is emptied at once, because loadCannonWithBubble() does nothing while
    // cannonBubble_ is set.
    BubbleSprite& bubble = *std::exchange(cannonBubble_, nullptr);
    if (const std::string tail = tailParticles(bubble.kind.color); !tail.empty())
        bubble.addTail(cc::Particle::create(tail));
    board_->shootBubble(bubble, aim);
    playSound(SoundEffect::CannonShoot);
    cannon_.playShoot();

    loadCannonWithBubble();
    level_->decRemainMove(1, true);
    addMoveStepAlarm();
    button(UndoButton).setVisible(true);
    fox_.updateStep(false);
}

// A missile spends no move, just as prepareBooster() adds none for it. Taking it clears
// boosterNode_, and the bubble that waited in the spare place then swings back into the cannon.
void GamePlayLayer::shootBoosterMissile(float angle) {
    auto& missile = static_cast<ObjAni&>(takeBooster());
    missile.setAnimation("fly", true);
    board_->shootBoosterMissile(missile, angle);
    playSound(SoundEffect::RocketShoot);
    loadCannonWithBubble();
}

void GamePlayLayer::shootBoosterRainbow(Vec2 aim) {
    if (booster_ == BoosterType::Rainbow && boosterNode_) shootBoosterBubble(aim);
}

void GamePlayLayer::shootBoosterBorm(Vec2 aim) {
    if (booster_ == BoosterType::Bomb && boosterNode_) shootBoosterBubble(aim);
}

// The rainbow and the bomb spend the move that arming them added.
void GamePlayLayer::shootBoosterBubble(Vec2 aim) {
    // The cast holds because standBooster() spawns a bubble for each type but the missile.
    board_->shootBubble(static_cast<BubbleSprite&>(takeBooster()), aim);
    playSound(SoundEffect::RainbowShoot);
    cannon_.playShoot();
    loadCannonWithBubble();
    level_->decRemainMove(1, false);
}
