#include "play/dialogs/LayerLevelPause.h"

#include "play/dialogs/LayerExitLevel.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

bool LayerLevelPause::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_level_pause.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { close(); }, [this] { toggleMusic(); }, [this] { toggleSound(); },
                            [this] { ShowExitGame(); }});
    modifyBtPic();
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerLevelPause::ShowExitGame() {
    close([this] { openDialog<LayerExitLevel>(*getParent()); });
}
