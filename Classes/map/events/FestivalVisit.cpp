/*
 * Switches between world map and festival levels, and offers small helpers for season paths, the
 * countdown and scrolling. enter() and leave() form a pair around preMapID, which holds the world
 * map's level meanwhile and is -1 when nothing is put by.
 */
#include "map/events/FestivalVisit.h"

#include <fmt/format.h>

#include "engine/ui/AtlasLabel.h"
#include "shell/player/uiData.h"
#include "shell/time/DataFestival.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/LayerBase.h"

using namespace engine;

namespace festival {

void enter() {
    DataFestival::isInFestivalMode = true;
    // A second enter() must not overwrite the level already saved.
    if (DataFestival::preMapID < 0) DataFestival::preMapID = uiData::curMapID;
    DataFestival::curFMaxmapID = std::min(DataFestival::curFMaxmapID, DataFestival::kLevelCount - 1);
}

void leave(MapActions& map) {
    DataFestival::isInFestivalMode = false;
    DataFestival::winMapState = MapReturnMode::None;
    if (DataFestival::preMapID >= 0) uiData::curMapID = std::exchange(DataFestival::preMapID, -1);
    map.festivalButtonBack();
}

std::string seasonFile(std::string_view name) {
    return fmt::format("res/season_{}/{}", DataFestival::seasonResID, name);
}

void showTimeLeft(Node& group) {
    showNumber(group, "AtlasLabel_day", DataFestival::festivalTimes / kSecondsPerDay);
    group.require<AtlasLabel>("AtlasLabel_time").setString(clockText());
}

std::string clockText() {
    return ::clockText(DataFestival::festivalTimes % kSecondsPerDay);
}

Vec2 scrollPositionFor(const ScrollView& view, float y) {
    const float half = std::trunc(view.getContentSize().height / 2);
    // With a view 1000 high and a container of 6400, y = 3000 gives -2500. Near the top, y = 6300
    // is cut to 5900 and gives -5400; near the foot, y = 200 gives 0.
    return {0, std::min(half - std::min(y, view.getInnerContainer().getContentSize().height - half), 0.0f)};
}

}  // namespace festival
