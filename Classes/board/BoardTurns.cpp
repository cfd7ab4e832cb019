// The turn machine: Start -> Ready -> (Shooting -> Settling -> Ready)... -> Won, and then bonus time.
#include "board/Board.h"
#include "engine/actions/Actions.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"

using namespace engine;

// While anything moves, the delays of the waiting groups stand still too. After the end only bonus
// time runs, and it has to check movingCount for itself.
void Board::update(float dt) {
    if (GameState::_isPaused) return;
    if (GameState::_isEnded) {
        if (GameState::_isBonusTime) updateBonusTime(dt);
        return;
    }
    if (movingCount) return;

    for (const auto& group : bubbleLists) group->update(dt);
    if (GameState::_state == TurnState::Start) {
        updateStart();
    } else if (GameState::_state == TurnState::Settling) {
        updateSettling();
    }
}

void Board::resetTurnState() {
    GameState::_isPaused = GameState::_isEnded = GameState::_isBonusTime = false;
    GameState::_state = TurnState::Start;
}

// Takes the pops, the falls and the scroll one frame further. True once all is still, and the level is not won.
bool Board::isSettled() {
    if (explodeBubbles() || !bubbleLists.empty()) {
        // Pops during Start do not count as the result of a shot.
        explodedThisTurn = GameState::_state == TurnState::Settling;
        return false;
    }
    if (effectCount || itemBusy) return false;
    doScrolling();
    return !movingCount && !checkGameEnd();
}

// One power-up is fired per pass, and the board must settle again before the next. The level
// becomes Ready only when none is left.
void Board::updateStart() {
    if (!isSettled() || usePowerUps()) return;
    playLayer->onFirstTurnReady();
    GameState::_state = TurnState::Ready;
    // Raised so that setAllBubbles adds the opening board as a record of its own.
    snapshotWanted = true;
    setAllBubbles();
}

// Fires the first power-up that is still chosen. False when there is none.
bool Board::usePowerUps() {
    const auto chosen = std::ranges::find(uiData::powerUseBox, true);
    if (chosen == uiData::powerUseBox.end()) return false;
    *chosen = false;
    const int id = uiData::powerUpsSkillids[chosen - uiData::powerUseBox.begin()];
    uiData::addSkillCount(uiData::TurnPowerIdToSkillId(id), -1);
    usePowerUp(id);
    return true;
}

void Board::updateSettling() {
    if (!isSettled()) return;
    // A turn settles twice. The first time the flag goes up and the special bubbles act; the
    // second time, with their effects at rest, the turn ends. A turn that starts settling with the
    // flag already up skips the specials.
    if (std::exchange(newTurnPrepared, true)) {
        endTurn();
    } else {
        // What the special bubbles set off settles like a shot.
        onBeforeNewTurn();
    }
}

void Board::endTurn() {
    // isSettled has already ruled out a win, so a last shot that clears the level is not counted
    // as a failure.
    if (level->remainMove <= 0) playLayer->onGameFailed();
    resetForNewTurn();
    GameState::_state = TurnState::Ready;
    setAllBubbles();

    // A miss belongs to its own turn: one in a turn that popped must not shake the button after a later shot.
    const bool landed = std::exchange(shotLanded_, false);
    const bool missed = std::exchange(missedShot, false);
    if (std::exchange(explodedThisTurn, false)) {
        // A shot that landed and led to a pop loses the newest entry of shotHistory; without a pop
        // the entry stays. The history must not be empty when shotLanded_ is set.
        if (landed) shotHistory.pop_back();
    } else if (missed) {
        playLayer->onMissedShot();
    }
}

void Board::resetForNewTurn() {
    updateBubbleColors();
    doBubbles([](BubbleSprite& bubble) { bubble.actedThisTurn = false; });
    // A turn that counted no combo ends the run, so both counters drop to 0. The flag is lowered
    // in either case, ready for the next turn.
    if (!std::exchange(comboCountedThisTurn, false)) {
        comboCount = comboGoalCount = 0;
        playLayer->onComboChanged(comboCount, BoardListener::ComboChange::Broken);
    }
    boosterShot = false;
}

void Board::resetForCombo() {
    boosterShot = false;
    if (std::exchange(comboCountedThisTurn, false)) return;
    // A combo of 3 becomes 2, and 0 stays 0.
    comboCount = std::max(comboCount - 1, 0);
    playLayer->onComboChanged(comboCount, BoardListener::ComboChange::TakenBack);
}

bool Board::checkGameEnd() {
    // A spider level is cleared when only the spider is left.
    if (isSpiderLevel && getAllBubbles().count() == 1) level->addTarget();
    if (!level->isSuccess()) return false;

    GameState::_state = TurnState::Won;
    // With _isEnded set, update no longer reaches this check, so the win is reported once.
    GameState::_isEnded = GameState::_isBonusTime = true;
    playLayer->onLevelWon();
    return true;
}

// --- Bonus time

void Board::startBonusTime() {
    if (!GameState::_isEnded || GameState::_isBonusTime) return;
    GameState::_isBonusTime = true;
    bonusPhase_ = BonusPhase::ClearCannon;
    bonusTimer_ = 0;
}

// Runs one step each time the current phase's pause is over. A step that leaves bonusPhase_ alone
// is tried again after the same pause, which is how the phases wait. kPauses is indexed by the
// enum's value, so a new phase needs its entry at the matching place.
void Board::updateBonusTime(float dt) {
    // By phase: the time that passes before each of its steps.
    static constexpr float kPauses[] = {0.3f, 0.02f, 0.3f, 1, 0.02f, 0.5f};
    bonusTimer_ += dt;
    if (!hasReached(bonusTimer_, kPauses[static_cast<int>(bonusPhase_)])) return;
    bonusTimer_ = 0;

    using enum BonusPhase;
    using Step = BoardListener::BonusStep;
    switch (bonusPhase_) {
        case ClearCannon:
            playLayer->onBonusStep(Step::ClearCannon);
            if (isSpiderLevel) liftLastBubble();
            bonusPhase_ = DropAll;
            break;
        case DropAll:
            if (movingCount) break;
            // The phase stays DropAll after the drop, so later steps look again and go on only
            // once lastCol is below 0.
            if (lastCol >= 0) return dropEverything();
            doScrolling();
            bonusPhase_ = Announce;
            break;
        case Announce:
            if (level->remainMove <= 0) {
                raiseTopWall();
                return endWhenAtRest();
            }
            playSound(SoundEffect::BonusTime);
            playLayer->onBonusStep(Step::Announce);
            bonusPhase_ = LoadFruit;
            break;
        case LoadFruit:
            playLayer->onBonusStep(Step::LoadFruit);
            bonusPhase_ = FireFruit;
            break;
        case FireFruit:
            raiseTopWall();
            // Nothing in this switch lowers remainMove; the phase lasts until firing has used up
            // the moves.
            if (level->remainMove <= 0) {
                bonusPhase_ = WaitForRest;
            } else if (!itemBusy) {
                playLayer->onBonusStep(Step::FireFruit);
            }
            break;
        case WaitForRest: endWhenAtRest(); break;
    }
}

// The spider climbs out of sight.
void Board::liftLastBubble() {
    const Bubbles bubbles = getAllBubbles();
    if (bubbles.empty()) return;
    BubbleSprite& spider = *bubbles.front()->owner();
    playSound(SoundEffect::SpiderHide);
    // The hold keeps DropAll waiting until the spider has been removed, so it does not fall with
    // the rest.
    const auto leave = [this, &spider, busy = movingCount.hold()] {
        busy.release();
        removeBubble(spider, false);
    };
    spider.runAction(act::sequence(act::moveTo(0.3f, {spider.getPosition().x, 2 * bubbleRadius}), act::call(leave)));
}

void Board::dropEverything() {
    BubbleList fall(BubbleListKind::Drop);
    fall.add(getAllBubbles(), 0);
    queue(std::move(fall));
    // isSettled is not called after the end, so the group must be set off here. Its delay of 0
    // makes it due at once.
    explodeDueBubbles();
}

void Board::endWhenAtRest() {
    if (!movingCount && !effectCount && !fallingCount) endBonusTime();
}

// _isEnded stays set, so update does nothing more until resetTurnState.
void Board::endBonusTime() {
    if (GameState::_isEnded) GameState::_isBonusTime = false;
}
