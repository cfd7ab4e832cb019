/*
 * Sends each button of the pause menu to closing, to one of the two switches, or to the question
 * whether to quit.
 */
#include "play/dialogs/LayerLevelPause.h"

#include "play/dialogs/LayerExitLevel.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

bool LayerLevelPause::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_level_pause.csb");
    rootNode->shift(spare::halfHeight());
    bindButtonsToHandler(*rootNode, 4);
    modifyBtPic();
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerLevelPause::menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) {
    switch (liftedButton(sender, type)) {
        case 0: close(); break;
        case 1: toggleMusic(); break;
        case 2: toggleSound(); break;
        case 3: ShowExitGame(); break;
        default: break;
    }
}

void LayerLevelPause::ShowExitGame() {
    // The question is opened on the parent and only from the closing callback, so it does not hang
    // on a dialog that is going away.
    close([this] { openDialog<LayerExitLevel>(*getParent()); });
}
