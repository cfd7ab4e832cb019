/*
 * Fills a pop-up with the festival's text, from a layout file chosen by season, and with dates
 * worked out from the current time. The values are set once on opening and not refreshed while it
 * stays open.
 */
#include "map/events/LayerFestivalInfo.h"

#include <fmt/format.h>

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/ScrollView.h"
#include "shell/time/DataFestival.h"
#include "shell/time/Dates.h"
#include "shell/ui/uiTools.h"

using namespace engine;

bool LayerFestivalInfo::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile(fmt::format("Scene_ui_map_festival_info_{}.csb", DataFestival::seasonResID));
    rootNode->shift(spare::half());
    bindButtons(*rootNode, {[this] { close(); }, [this] { close(); },
                            [this] { rootNode->require<ScrollView>("ScrollView_text").jumpToBottom(); }});

    const MyDate today = uiTools::getcurrTime();
    showNumber(*rootNode, "AtlasLabel_year", today.year);
    showNumber(*rootNode, "AtlasLabel_season_id", DataFestival::seasonID);
    // The range shown is the whole calendar month: in June, with 30 days, it reads 6.1/6.30.
    rootNode->require<AtlasLabel>("AtlasLabel_day")
        .setString(fmt::format("{0}.1/{0}.{1}", today.month, DataFestival::lastDayOf(today.month)));
    uiTools::uiOpenEffect(*rootNode);
    return true;
}

engine::Scene* LayerFestivalInfo::createScene() {
    return engine::sceneWith(engine::create<LayerFestivalInfo>());
}
