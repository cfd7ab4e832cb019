// Bonus time: after a win every move left is fired as a fruit, which pays coins and star progress.
#include "board/SpawnManager.h"
#include "board/geometry/Math.h"
#include "engine/actions/Actions.h"
#include "play/GamePlayLayer.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"

using namespace engine;

// The colour None asks the level to draw one.
BubbleFruit* GamePlayLayer::loadFruit(BubbleColor color, Vec2 position, float scale) {
    if (color == BubbleColor::None) color = level_->getCannonBubbleColor().color;
    BubbleFruit& fruit = SpawnManager::getInstance()->spawnFruit(color, *board_);
    fruit.setPosition(position);
    fruit.setScale(scale);
    stage_->addChild(&fruit, LoadedZ);
    return &fruit;
}

// Gives the fruits the colours of the bubbles they stand in for. The spare needs 2 moves left,
// since the first belongs to the cannon.
void GamePlayLayer::CannonBallsToFruit() {
    if (cannonBubble_ && level_->remainMove >= 1) {
        cannonFruit_ = loadFruit(cannonBubble_->kind.color, getCannonPos(), Board::bubbleScale);
    }
    if (spareBubble_ && level_->remainMove >= 2)
        spareFruit_ = loadFruit(spareBubble_->kind.color, sparePos_, kSpareScale);
}

// Fills only places that are still empty, so it can be called again before each shot.
void GamePlayLayer::prepareFruits() {
    if (!cannonFruit_ && level_->remainMove >= 1) cannonFruit_ = loadFruit({}, getCannonPos(), Board::bubbleScale);
    if (!spareFruit_ && level_->remainMove >= 2) spareFruit_ = loadFruit({}, sparePos_, kSpareScale);
}

void GamePlayLayer::startBonusTime() {
    // Kept as well as shown, so that fireFruit() shoots along the angle at which the cannon
    // visibly points. A new one is drawn after each reload.
    fruitAngle_ = Math::random(-45.0f, 45.0f);
    cannon_.aim(fruitAngle_);
    prepareFruits();
}

void GamePlayLayer::shootFruit() {
    if (uiData::isWinTapContinue) return shootFruitsLeft();
    fireFruit(kSwingSeconds);
}

// Nobody waits for the swing once the player has skipped ahead.
void GamePlayLayer::shootFruitsLeft() {
    fireFruit(0);
}

void GamePlayLayer::fireFruit(float swingSeconds) {
    // A call during a reload is dropped, not queued, so the caller has to try again.
    if (!isCannonReady_) return;
    // A reward that was still in the air at the win may have brought a move since.
    prepareFruits();
    if (!cannonFruit_) return;

    ++fruitsFired_;
    // The shots pay 10, 20, 30 and so on, up to 120 from the twelfth on.
    const int coins = std::min(10 * fruitsFired_, 120);
    uiData::winCoinCleared += coins;
    ShowLabelAddCoinEffect(getCannonPos() + Vec2{-50, 150 - 20 * fruitsFired_}, coins);
    earnedProgress_ += kStarsPerSpareMove;
    AddComboStarFlyEffect(2, getCannonPos(), starCorner());

    level_->decRemainMove(1, true);
    // Each fruit uses up one waiting bubble. The check matters because popUpDecksBubble() spawns a
    // new bubble when the decks are empty.
    if (!decks_.empty()) popUpDecksBubble().recycle();
    playSound(SoundEffect::CannonShoot);
    cannon_.playShoot();
    board_->shootFruit(*std::exchange(cannonFruit_, nullptr), fruitAngle_);
    if (spareFruit_) reloadFruit(swingSeconds);
}

void GamePlayLayer::reloadFruit(float seconds) {
    // Stays false until the fruit has arrived and startBonusTime() has set the next angle and
    // refilled the spare place, so no shot can leave halfway.
    isCannonReady_ = false;
    cannonFruit_ = std::exchange(spareFruit_, nullptr);
    cannonFruit_->runAction(act::sequence(
        act::together(halfTurn(seconds, -180), act::scaleTo(seconds, Board::bubbleScale)), act::call([this] {
            startBonusTime();
            isCannonReady_ = true;
        })));
}
