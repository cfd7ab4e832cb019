/*
 * Shows the welcome dialog ahead of a level and goes on to that level once the dialog has animated
 * out. The button and the end of the story clips both lead to AniActionOut, whose end calls
 * gotoSceneLevel.
 */
#include "map/LayerLevelRequstFirst.h"

#include "board/level/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "shell/player/uiData.h"
#include "shell/sound/MusicHelper.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/SceneChange.h"
#include "shell/ui/uiTools.h"

engine::Scene* LayerLevelRequstFirst::createScene() {
    return engine::sceneWith(engine::create<LayerLevelRequstFirst>());
}

bool LayerLevelRequstFirst::init(int level) {
    if (!LayerBase::init()) return false;
    level_ = level;
    LoadRootFile(kFile);
    // Its one button leads there.
    loadingPictures_ = SceneChange::loadPictures();
    topGroup().shift(spare::height());
    midGroup().shift(spare::halfHeight());
    bindButtonsToHandler(midGroup(), 1);
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::Welcome);
    return true;
}

void LayerLevelRequstFirst::menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) {
    if (liftedButton(sender, type) == 0) AniActionOut();
}

void LayerLevelRequstFirst::StartStoryAni() {
    topGroup().require("Node_Effect").setVisible(false);
    button(0).setVisible(false);
    storyStep_ = 0;
}

void LayerLevelRequstFirst::EndOfNextStory() {
    // Counts finished clips: the first four calls only advance the step, and the fifth makes it 5
    // and leaves.
    if (++storyStep_ < kStoryClips) return;
    AniActionOut();
}

void LayerLevelRequstFirst::AniActionOutEndLogic() {
    gotoSceneLevel();
}

void LayerLevelRequstFirst::gotoSceneLevel() {
    // level_ counts from 0 and LevelManager from 1, so level_ 0 loads level 1. On failure it
    // returns before the map id, the music or the scene is touched.
    if (!LevelManager::getInstance()->setCurrentLevel(level_ + 1)) {
        engine::log::error("level {} cannot be loaded", level_ + 1);
        return;
    }
    uiData::curMapID = level_;
    MusicHelper::shared().stopMusic();
    SceneChange::gotoScene(SceneId::Level, std::nullopt);
}
