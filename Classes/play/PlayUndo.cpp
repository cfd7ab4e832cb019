// Undo. The board's snapshots bring the bubbles back, and the shot's record everything else.
#include "board/geometry/CircleTo.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "play/GamePlayLayer.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/ItemUse.h"

using namespace engine;

namespace {

constexpr float kBusySeconds = 0.4f;
constexpr int kShakeTag = 110;

}  // namespace

void GamePlayLayer::recordShot() {
    const auto* bubble = boosterNode_ ? dynamic_cast<BubbleSprite*>(boosterNode_) : cannonBubble_;
    shots_.push_back({.kind = bubble ? bubble->kind : BubbleKind{},
                      .booster = booster_,
                      .boosterWasReward = boosterIsReward_,
                      .rescued = level_->targetReality,
                      .combo = {goalIndex_, board_->comboGoalCount}});
}

void GamePlayLayer::tipsWithDraw() {
    Button& undo = button(UndoButton);
    undo.stopActionByTag(kShakeTag);
    undo.setRotation(0);
    undo.runAction(act::sequence(act::rotateBy(0.1f, 80), act::rotateBy(0.2f, -160), act::rotateBy(0.1f, 80)),
                   kShakeTag);
    SoundManager::getInstance().playSound("sounds/wrong.mp3");
}

void GamePlayLayer::BtLogicUndo() {
    // A swinging board may be bursting bubbles even between turns. A bomb or a missile must be shot first.
    const bool isStill = GameState::_state == TurnState::Ready && !board_->movingCount && isCannonReady_;
    const bool hasWork = booster_ == BoosterType::Rainbow || (booster_ == BoosterType::None && !shots_.empty());
    if (!isStill || !hasWork || undoBusy_ || undoBlocked_ || !payOrOfferVideo(SkillId::Undo, RewardVideoId::Undo))
        return;
    BtLogicUndo_Action();
    reportItemUse("use_undo", DailyTaskId::UseUndo);
}

void GamePlayLayer::BtLogicUndo_Action() {
    closeTeachBtUndo();
    if (isAiming_) stopAiming();
    runAfter(kBusySeconds, [busy = undoBusy_.hold()] { busy.release(); });
    SoundManager::getInstance().playSound("sounds/reback.mp3");

    if (booster_ == BoosterType::Rainbow) {
        cancelRainbow();
        // The player's own rainbow is all that goes back. A combo's goes with the turn that earned it.
        if (!boosterIsReward_) return refundRainbow();
    }
    if (!shots_.empty()) withdraw(shots_.takeLast());
}

void GamePlayLayer::cancelRainbow() {
    discardBooster();
    level_->decRemainMove(1, false);
    --level_->movesTotal;
    loadCannonWithBubble();
}

void GamePlayLayer::refundRainbow() {
    if (uiData::getSkillUseCount(SkillId::Rainbow) >= 1) {
        uiData::addSkillUseCount(SkillId::Rainbow, -1);
        uiData::plusCoin(uiData::getCostSkill(SkillId::Rainbow));
    } else {
        uiData::addSkillCount(SkillId::Rainbow, 1);
    }

    auto* picture = create<ObjAni>(AniKind::Combo6Good);
    picture->setAnimation("fly", true);
    playSound(SoundEffect::RescueFlight);
    const Vec2 halfway = (getCannonPos() + button(RainbowButton).getWorldPosition()) / 2;
    addSpineEffect(*picture, getCannonPos(), act::sequence(CircleTo::create(0.2f, halfway, 180), act::removeSelf()), 0,
                   false);
}

void GamePlayLayer::withdraw(const ShotRecord& shot) {
    finishSwing();
    const auto landedAt = restoreBoard();
    board_->resetForCombo();
    board_->doScrolling();
    if (const int rescued = level_->targetReality - shot.rescued; rescued != 0) level_->decTarget(rescued);
    if (shot.booster == BoosterType::None) fox_.updateStep(true);

    for (const int count : shot.reachedGoals) ComboRewardActionUndo(count);
    if (shot.grantedRainbows > 0) uiData::addSkillCount(SkillId::Rainbow, -shot.grantedRainbows);
    goalIndex_ = shot.combo.goalIndex;
    board_->comboGoalCount = shot.combo.count;
    refreshComboUI(currentGoal(), shot.combo.count);

    restoreCannon(shot, landedAt);
    showBoosterButtons();
    hideUntaughtButtons();
}

// Gives the cell from which the shot flies back, if it is still to be seen: its own, or that of the frog who ate it.
std::optional<IntVec2> GamePlayLayer::restoreBoard() {
    std::optional<IntVec2> landedAt;
    for (BubbleData step : board_->getAllStepBubbleInfo()) {
        if (step.flag == BubbleData::Flag::PutBack) {
            // A boss brings its own further cells.
            BubbleSprite* bubble = step.kind.type == BubbleType::BossChild ? nullptr : board_->showAddBubble(step);
            if (!bubble || !board_->addedNewBubble) continue;
            board_->UndoFrogBubbleSkin(step);
            showAddBubbleAction(*bubble);
        } else if (step.skin < 0) {
            landedAt = step.cell;
            step.skin = -step.skin - 1;
            board_->UndoFrogBubbleSkin(step);
        } else {
            if (!board_->shotHistory.empty() && board_->shotHistory.back() == step.cell) landedAt = step.cell;
            board_->ShowRemoveBubble(step);
        }
    }
    if (landedAt && !board_->shotHistory.empty()) board_->shotHistory.pop_back();
    board_->removeLastBubbleInfo();
    board_->updateBubbleColors();
    return landedAt;
}

void GamePlayLayer::restoreCannon(const ShotRecord& shot, std::optional<IntVec2> landedAt) {
    // What was shot takes the cannon's place again, a missile as well as a bubble. The missile took no move.
    pushBackCannonBubbles();
    if (shot.booster != BoosterType::Missile) level_->incRemainMove(1, false);
    level_->movesTotal -= level_->decRemainMove(shot.grantedMoves, false);
    if (level_->remainMove < 2) pushbackToDecks();
    for (int i = 0; i < shot.grantedMoves; ++i) ComboDecBubbleFromDecks();

    if (shot.booster == BoosterType::None) {
        cannonBubble_ = &spawn(shot.kind);
        cannonBubble_->setPosition(getCannonPos());
        cannonBubble_->setScale(Board::bubbleScale);
        stage_->addChild(cannonBubble_, LoadedZ);
    } else {
        standBooster(shot.booster, shot.boosterWasReward);
    }
    swingIntoPlace(0.15f);

    Node& loaded = boosterNode_ ? *boosterNode_ : *cannonBubble_;
    if (landedAt) {
        showWithdrawAction(loaded, {.cell = *landedAt, .kind = shot.kind});
    } else {
        loaded.runAction(act::sequence(act::scaleTo(0.15f, 1.2f), act::scaleTo(0.15f, loaded.getScale())));
    }
}

// A stand-in flies from the board to the cannon, where the real bubble waits unseen.
void GamePlayLayer::showWithdrawAction(Node& loaded, const BubbleData& from) {
    constexpr float kSeconds = 0.35f;
    static_assert(kSeconds < kBusySeconds, "the bubble must be home before it can be shot");
    loaded.runAction(act::sequence(act::hide(), act::delay(kSeconds), act::show()));
    loaded.setVisible(false);

    BubbleSprite& standIn = board_->createActionBubble(from);
    const auto arrive = [&standIn, blocked = undoBlocked_.hold()] {
        blocked.release();
        standIn.recycle();
    };
    // On the effect layer, where the board's scrolling does not carry it off its way.
    addEffect(standIn, standIn.getWorldPosition(),
              act::sequence(act::moveTo(kSeconds, getCannonPos()), act::call(arrive)), 0, true);
}

// The bubble grows back where its pop has played.
void GamePlayLayer::showAddBubbleAction(BubbleSprite& bubble) {
    auto* pop = create<ObjAni>(AniKind::SimpleDeath, indexOf(bubble.kind.color));
    const float popSeconds = static_cast<float>(pop->getTimeline().getDuration()) * kFrameSeconds;
    if (bubble.kind.type == BubbleType::Simple) addSpineEffect(bubble.getWorldPosition(), *pop);

    bubble.setScale(0);
    bubble.setOpacity(0);
    auto* grow = act::together(act::ease(Ease::BackOut, act::scaleTo(0.3f, Board::bubbleScale)), act::fadeIn(0.3f));
    bubble.runAction(
        act::sequence(act::delay(popSeconds), grow, act::call([blocked = undoBlocked_.hold()] { blocked.release(); })));
}
