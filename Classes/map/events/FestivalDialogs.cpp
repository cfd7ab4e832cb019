/*
 * Builds each dialog in the same order: base init, the season's layout, a shift to fit the screen,
 * buttons, then the opening effect and sound. Entering or leaving the festival is handed to
 * close() as a callback and goes through mapActions(), so the dialogs change no festival state
 * themselves.
 */
#include "map/events/FestivalDialogs.h"

#include <fmt/format.h>

#include "shell/sound/SoundManager.h"
#include "shell/time/DataFestival.h"
#include "shell/ui/uiTools.h"

bool LayerExitDayEnd::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile(fmt::format("Scene_ui_map_festival_dayend_{}.csb", DataFestival::seasonResID));
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { leaveFestival(); }, [this] { leaveFestival(); }});
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerExitDayEnd::leaveFestival() {
    close([this] { mapActions().leaveFestival(); });
}

bool LayerFestivalWelcom::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile(fmt::format("Scene_ui_map_festival_welcom_{}.csb", DataFestival::seasonResID));
    rootNode->shift(spare::half());
    // Handlers follow button order: the first just closes, the second goes on to the festival.
    bindButtons(*rootNode, {[this] { close(); }, [this] { gotoShowLayerMapLoop(); }});
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerFestivalWelcom::gotoShowLayerMapLoop() {
    close([this] { mapActions().openFestival(); });
}
