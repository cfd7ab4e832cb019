/*
 * Records the loss, shows the coin sums and leads back to the map. The tally is filled in init()
 * but stands still until AniActionInEndLogic() releases it, and both ways out finish it first.
 */
#include "play/dialogs/LayerLevelLose.h"

#include "play/dialogs/LevelDialogs.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataChallenge.h"
#include "shell/time/DataFestival.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

bool LayerLevelLose::init() {
    if (!LayerBase::init()) return false;
    uiDataTime::recordLevelReplayCount(uiData::curMapID, /*won=*/false);

    LoadRootFile("Scene_ui_level_lose.csb");
    rootNode->shift(spare::halfHeight());
    bindButtonsToHandler(*rootNode, 3);
    tally_.init(midGroup());

    // With nothing to count the roll is not started, because step() stops it only when a sum above
    // 0 is reached.
    if (uiData::winCoinAll > 0) SoundManager::getInstance().playLoopSound(SoundEffect::ScoreRoll);
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::Lose);
    playSound(SoundEffect::LoseJingle);
    return true;
}

void LayerLevelLose::menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) {
    switch (liftedButton(sender, type)) {
        case 0:
        case 1: gotoSceneMap(); break;
        case 2: gotoSceneMapRetry(); break;
        default: break;
    }
}

void LayerLevelLose::gotoSceneMap() {
    tally_.finish();
    returnToMap(MapReturnMode::None);
}

void LayerLevelLose::gotoSceneMapRetry() {
    tally_.finish();
    // In a normal level the star number falls back to what is stored for this map. Challenge and
    // festival levels leave it alone.
    if (!DataChallenge::isInChallengeMode && !DataFestival::isInFestivalMode) {
        uiData::winStarNum = uiData::getMapStar(uiData::curMapID);
    }
    returnToMap(MapReturnMode::LostRetry);
}
