/*
 * Finds a level's stars and the way back to its map by the same two mode flags, challenge before
 * festival before world. Both choices must keep that order to agree on the map.
 */
#include "play/dialogs/LevelDialogs.h"

#include <fmt/format.h>

#include "shell/player/uiData.h"
#include "shell/tables/DataChallenge.h"
#include "shell/tables/ItemUse.h"
#include "shell/time/DataFestival.h"
#include "shell/ui/SceneChange.h"

int storedStars(int level) {
    // A negative value would inflate the task counts: 3 stars won against -1 would count as 4.
    if (DataChallenge::isInChallengeMode) return std::max(DataChallenge::getMapStar(level), 0);
    return DataFestival::isInFestivalMode ? DataFestival::getMapStar(level) : uiData::getMapStar(level);
}

// The challenge map is not given `outcome`; the other two have it stored before the scene changes.
void returnToMap(int outcome) {
    if (DataChallenge::isInChallengeMode) {
        SceneChange::gotoScene(SceneId::ChallengeMap);
    } else if (DataFestival::isInFestivalMode) {
        DataFestival::winMapState = outcome;
        SceneChange::gotoScene(SceneId::FestivalMap);
    } else {
        uiData::winMapShowRequest = outcome != MapReturnMode::None;
        uiData::winMapState = outcome;
        SceneChange::gotoScene(SceneId::WorldMap);
    }
}

void showFirst(engine::Node& group, std::string_view prefix, int count) {
    for (int place = 1; place <= kMaxStars; ++place) {
        group.require(fmt::format("{}{}", prefix, place)).setVisible(place <= count);
    }
}

bool useItem(int skill, std::string_view reportedAs) {
    if (uiData::skillsNum[skill] < 1) return false;
    reportItemUse(reportedAs);
    return uiData::addSkillCount(skill, -1);
}
