// The bubbles still to be shot. They form one queue: the cannon's, the spare, and the decks from the front.
//
// Every change to the queue is made at once. Only the picture takes time: while bubbles swing round to their new
// places the cannon is not ready, and finishSwing() can cut that short at any moment.
#include "board/SpawnManager.h"
#include "board/geometry/CircleTo.h"
#include "engine/actions/Actions.h"
#include "play/GamePlayLayer.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/Tools.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/uiDataTime.h"

using namespace engine;

namespace {

constexpr int kDeckSlots = 5;
constexpr int kSlideTag = 7532;
constexpr int kSwingTag = 7533;
constexpr int kTutorialDone = 12;

// Someone who keeps winning the same level gets an opening that is not the level's own.
bool isReplayedForFun() {
    return uiData::teachIndex >= kTutorialDone && uiDataTime::getLevelLoseReplayCount(uiData::curMapID) <= 1 &&
           uiDataTime::getLevelWinReplayCount(uiData::curMapID) > 1;
}

}  // namespace

// --- The decks

BubbleSprite& GamePlayLayer::spawn(BubbleKind kind) {
    return SpawnManager::getInstance()->spawnBubbleSprite(kind, *board_);
}

// One bubble for every move: the level's own at the front and the back, and drawn ones between.
void GamePlayLayer::initBubbleDecks() {
    decksNode_ = &root_->require("Node_Decks");
    for (int slot = 1; slot <= kDeckSlots; ++slot) {
        Node& marker = decksNode_->require(fmt::format("Node_P_{}", slot));
        marker.setVisible(false);
        vecDesksBornXY.push_back(marker.getPosition());
    }

    List<BubbleKind> kinds = level_->headDecks;
    if (isReplayedForFun()) kinds.insertAt(0, level_->getCannonBubble());
    const int head = kinds.count();
    while (kinds.count() + level_->nextDecks.count() + level_->insertDecks.count() < level_->remainMove) {
        kinds.push_back(level_->getCannonBubble());
    }
    const int insertAt = head + Tools::getRandomInt(kinds.count() - head);
    kinds.insert(kinds.begin() + insertAt, level_->insertDecks.begin(), level_->insertDecks.end());
    kinds.insert(kinds.end(), level_->nextDecks.begin(), level_->nextDecks.end());

    for (const BubbleKind kind : kinds) insertIntoDecks(spawn(kind), decks_.count());
    modifyDecksPos(false);
}

void GamePlayLayer::insertIntoDecks(BubbleSprite& bubble, int index, Shell shell) {
    bubble.setPosition(vecDesksBornXY.back());
    decksNode_->addChild(&bubble);
    addShellToBubble(bubble, shell);
    decks_.insertAt(index, &bubble);
}

void GamePlayLayer::modifyDecksPos(bool animated) {
    for (int i = 0; i < decks_.count(); ++i) {
        BubbleSprite& bubble = *decks_[i];
        const Vec2 slot = vecDesksBornXY[std::min(i, kDeckSlots - 1)];
        bubble.setScale(kSpareScale);
        bubble.setZOrder(100 - i);
        // All the rest stand in the last slot, where only the first of them can be seen.
        bubble.setVisible(i <= kDeckSlots);
        bubble.stopActionByTag(kSlideTag);
        if (animated && bubble.getPosition() != slot) {
            bubble.runAction(act::moveTo(0.15f, slot), kSlideTag);
        } else {
            bubble.setPosition(slot);
        }
    }
}

void GamePlayLayer::addBubbleToDecks(int count) {
    for (int i = 0; i < count; ++i) {
        BubbleSprite& bubble = spawn(level_->getCannonBubble());
        insertIntoDecks(bubble, Tools::getRandomInt(decks_.count()));
    }
    modifyDecksPos(false);
}

void GamePlayLayer::ComboAddBubbleToDecks(Shell shell) {
    const BubbleKind kind = shell == Shell::Reward ? BubbleKind{BubbleType::BoosterRainbow} : level_->getCannonBubble();
    const int fromEnd = Tools::getRandomInt(decks_.count());
    insertIntoDecks(spawn(kind), decks_.count() - fromEnd, shell);
    modifyDecksPos(true);
    deckAdditions_.push_back({kind, shell, fromEnd});
}

void GamePlayLayer::ComboDecBubbleFromDecks() {
    if (deckAdditions_.empty()) return;
    const int fromEnd = deckAdditions_.takeLast().fromEnd;
    if (decks_.empty()) return;
    // Never shot, so never popped: it counts for no task.
    decks_.takeAt(std::max(decks_.count() - 1 - fromEnd, 0))->recycle();
    modifyDecksPos(true);
}

void GamePlayLayer::grantMoves(int moves) {
    for (int i = 0; i < moves; ++i) ComboAddBubbleToDecks(Shell::Ordinary);
    if (!shots_.empty()) shots_.back().grantedMoves += moves;
    level_->incRemainMove(moves, true);
    if (!GameState::_isEnded && button(GiveUpButton).isVisible()) showBoosterButtons();
}

void GamePlayLayer::addShellToBubble(BubbleSprite& bubble, Shell shell) {
    auto* node = create<ObjAni>(AniKind::Shell);
    node->setAnimation("animation0", true);
    bubble.addEffectShell(*node, shell);
}

void GamePlayLayer::removeShellFromBubble(BubbleSprite& bubble) {
    if (const auto shell = bubble.removeEffectShell()) {
        showAnimation(AniKind::Shell, sparePos_, "animation1", *shell == Shell::Reward ? 1 : 0);
    }
}

// Empty decks never stop play.
BubbleSprite& GamePlayLayer::popUpDecksBubble() {
    if (decks_.empty()) return spawn(level_->getCannonBubble());
    BubbleSprite& bubble = *decks_.takeAt(0);
    bubble.stopActionByTag(kSlideTag);
    bubble.setVisible(true);
    removeShellFromBubble(bubble);
    modifyDecksPos(true);
    return bubble;
}

BubbleSprite& GamePlayLayer::getDecksNewBubble() {
    BubbleSprite& bubble = popUpDecksBubble();
    if (!level_->isCurrentColor(bubble.kind.color)) bubble.changeColor(level_->getCannonBubble().color);
    stage_->addChild(&bubble, LoadedZ);
    return bubble;
}

void GamePlayLayer::pushbackToDecks() {
    BubbleSprite* bubble = std::exchange(spareBubble_, nullptr);
    if (!bubble) return;
    bubble->stopActionByTag(kSwingTag);
    insertIntoDecks(*bubble, 0);
    bubble->setPosition(decksNode_->convertToNodeSpace(sparePos_));
    modifyDecksPos(true);
}

// --- The cannon's two places

void GamePlayLayer::createCannonBubbles() {
    if (GameState::_isEnded || !isCannonReady_) return;
    if (!cannonBubble_ && !boosterNode_ && level_->remainMove >= 1) {
        cannonBubble_ = spareBubble_ ? std::exchange(spareBubble_, nullptr) : &getDecksNewBubble();
    }
    if (!spareBubble_ && !boosterNode_ && level_->remainMove >= 2) spareBubble_ = &getDecksNewBubble();
    standCannonBubbles();
}

void GamePlayLayer::standCannonBubbles() {
    const auto stand = [](BubbleSprite* bubble, Vec2 position, float scale) {
        if (!bubble) return;
        bubble->stopActionByTag(kSwingTag);
        bubble->setPosition(position);
        bubble->setScale(scale);
    };
    stand(cannonBubble_, getCannonPos(), Board::bubbleScale);
    stand(spareBubble_, sparePos_, kSpareScale);
    if (cannonBubble_) cannon_.setBubbleColor(cannonBubble_->kind.color);
}

TimedAction* GamePlayLayer::halfTurn(float seconds, float degrees) const {
    return CircleTo::create(seconds, (getCannonPos() + sparePos_) / 2, degrees);
}

// Each of the two bubbles that is not in its place swings round to it.
void GamePlayLayer::swingIntoPlace(float seconds) {
    const auto swing = [&](BubbleSprite* bubble, Vec2 place, float scale) {
        if (!bubble || bubble->getPosition() == place) return;
        bubble->runAction(act::together(halfTurn(seconds), act::scaleTo(seconds, scale)), kSwingTag);
    };
    swing(cannonBubble_, getCannonPos(), Board::bubbleScale);
    swing(spareBubble_, sparePos_, kSpareScale);
    isCannonReady_ = false;
    runAfter(seconds, [this] { finishSwing(); })->setTag(kSwingTag);
}

void GamePlayLayer::finishSwing() {
    if (!getActionByTag(kSwingTag)) return;
    stopActionByTag(kSwingTag);
    isCannonReady_ = true;
    standCannonBubbles();
    createCannonBubbles();
}

void GamePlayLayer::loadCannonWithBubble() {
    if (cannonBubble_) return;
    cannonBubble_ = std::exchange(spareBubble_, nullptr);
    swingIntoPlace(kSwingSeconds);
}

bool GamePlayLayer::canSwitch() const {
    return cannonBubble_ && spareBubble_ && isCannonReady_ && !undoBusy_ && GameState::_state != TurnState::Shooting;
}

void GamePlayLayer::switchCannonBubbles() {
    closeTeachBtExchange();
    playSound(SoundEffect::CannonSwap);
    std::swap(cannonBubble_, spareBubble_);
    swingIntoPlace(kSwingSeconds);
}

// Frees the cannon's place: the whole queue steps one back.
void GamePlayLayer::pushBackCannonBubbles() {
    finishSwing();
    if (!cannonBubble_) return;
    pushbackToDecks();
    spareBubble_ = std::exchange(cannonBubble_, nullptr);
}

void GamePlayLayer::removeCannonBalls() {
    discardBooster();
    for (BubbleSprite** place : {&cannonBubble_, &spareBubble_}) {
        if (BubbleSprite* bubble = std::exchange(*place, nullptr)) bubble->onDestroy();
    }
}
