// When the tutorial's steps open and close during a level. Levels are given by their index, from 0.
#include "play/GamePlayLayer.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/tables/DataChallenge.h"
#include "shell/time/DataFestival.h"

using namespace engine;

namespace {

// The level on which each lesson is taught.
enum Lesson { AimLevel, BounceLevel, UndoLevel, RainbowLevel, SwitchLevel };

// The cards that explain a new element show on every visit.
struct Card {
    int level;
    int step;
};
constexpr Card kCards[] = {{8, TeachStep::Bomb},  {15, TeachStep::Straw},  {16, TeachStep::Chameleon},
                           {19, TeachStep::Frog}, {24, TeachStep::Fox},    {25, TeachStep::WaterWheel},
                           {32, TeachStep::Mud},  {33, TeachStep::Tornado}};

bool isWorldLevel() {
    return !DataChallenge::isInChallengeMode && !DataFestival::isInFestivalMode;
}

}  // namespace

bool GamePlayLayer::isTutorialAt(int levelIndex, int step) const {
    return isWorldLevel() && uiData::curMapID == levelIndex && uiData::teachIndex == step;
}

void GamePlayLayer::addTeachShoot() {
    if (!isWorldLevel()) return;
    if (uiData::curMapID <= BounceLevel) {
        fingerAims_ =
            LayerTeach::open(*this, uiData::curMapID == AimLevel ? TeachStep::FirstShot : TeachStep::BankShot);
    } else if (isTutorialAt(SwitchLevel, TeachStep::Switch)) {
        BtLogicUseLongHitLine();
        // The overlay leaves nothing but the switch to press, so the switch must not refuse.
        if (uiData::skillsNum[SkillId::Switch] < 1) makeSwitchingFree();
        LayerTeach::open(*this, TeachStep::Switch);
    } else {
        addTeachItems();
    }
}

void GamePlayLayer::addTeachItems() {
    if (!isWorldLevel()) return;
    if (const Card* card = std::ranges::find(kCards, uiData::curMapID, &Card::level); card != std::end(kCards)) {
        LayerTeach::open(*this, card->step);
    }
}

void GamePlayLayer::finishTeachStep(int step) {
    LayerTeach* overlay = LayerTeach::on(*this);
    if (!overlay || overlay->getStep() != step) return;
    overlay->SkipToNextTeach();
    uiRms::writeRMS();
}

void GamePlayLayer::closeTeachShoot() {
    finishTeachStep(TeachStep::FirstShot);
    finishTeachStep(TeachStep::BankShot);
}

void GamePlayLayer::closeTeachBtWild() {
    finishTeachStep(TeachStep::Rainbow);
}

void GamePlayLayer::closeTeachBtExchange() {
    finishTeachStep(TeachStep::Switch);
}

void GamePlayLayer::closeTeachBtUndo() {
    finishTeachStep(TeachStep::Undo);
}

void GamePlayLayer::teachAfterShot() {
    closeTeachShoot();
    if (isTutorialAt(UndoLevel, TeachStep::Undo) && LayerTeach::open(*this, TeachStep::Undo)) {
        uiData::addSkillCount(SkillId::Undo, 1);
    }
}

// The overlay leaves nothing but the rainbow to press, so it opens only when the rainbow can be armed.
void GamePlayLayer::teachRainbow() {
    if (!isTutorialAt(RainbowLevel, TeachStep::Rainbow) || level_->remainMove < 1 || boosterNode_) return;
    if (!LayerTeach::open(*this, TeachStep::Rainbow)) return;
    if (isAiming_) stopAiming();
    button(RainbowButton).setVisible(true);
    uiData::addSkillCount(SkillId::Rainbow, 1);
}

void GamePlayLayer::updateTutorial() {
    if (LayerTeach* overlay = LayerTeach::on(*this); overlay && level_->isSuccess()) {
        finishTeachStep(overlay->getStep());
    } else if (overlay && (overlay->getStep() == TeachStep::FirstShot || overlay->getStep() == TeachStep::BankShot)) {
        // The finger shows the way until the player first aims.
        overlay->setVisible(fingerAims_);
        if (Node* finger = overlay->getFinger(); finger && fingerAims_) showHintLineTeach(finger->getWorldPosition());
    }
    // The rainbow's level may be won before any combo has brought its lesson on.
    if (GameState::_isEnded && isTutorialAt(RainbowLevel, TeachStep::Rainbow)) ++uiData::teachIndex;
}

// Each booster stays out of sight until its lesson.
void GamePlayLayer::hideUntaughtButtons() {
    const bool isFirstLevel = isTutorialAt(AimLevel, TeachStep::FirstShot);
    if (isFirstLevel) button(LongLineButton).setVisible(false);
    if (isFirstLevel || isTutorialAt(BounceLevel, TeachStep::BankShot) || isTutorialAt(UndoLevel, TeachStep::Undo) ||
        isTutorialAt(UndoLevel, TeachStep::Rainbow) || isTutorialAt(RainbowLevel, TeachStep::Rainbow)) {
        showButtons({RainbowButton, SwitchButton}, false);
    }
}
