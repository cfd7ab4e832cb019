/*
 * Shows a dialog whose first two buttons close it and whose third leaves the game.
 */
#include "dialogs/LayerExitGame.h"

#include "engine/platform/Window.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/Flights.h"

bool LayerExitGame::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_exitgame.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { close(); }, [this] { close(); }, BtExitGame});
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerExitGame::BtExitGame() {
    // What is owed is paid before the save is written, so that the save can include it; quitting
    // is requested last.
    payAllOwed();
    uiRms::writeRMS();
    engine::requestQuit();
}

engine::Scene* LayerExitGame::createScene() {
    return engine::sceneWith(engine::create<LayerExitGame>());
}
