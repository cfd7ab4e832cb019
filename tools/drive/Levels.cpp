#include "tools/drive/Levels.h"

#include "board/level/LevelManager.h"
#include "bridge/ZelSDK.h"
#include "engine/scene/Director.h"
#include "play/GamePlayLayer.h"
#include "play/LayerBubbleRun.h"
#include "screens/LayerHome.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataChallenge.h"
#include "shell/time/DataFestival.h"

using namespace engine;

namespace drive {

LevelFamily familyNamed(std::string_view name) {
    constexpr std::string_view kNames[] = {"world", "v1", "festival", "challenge"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) throw Failure("{} is none of: world v1 festival challenge", name);
    return static_cast<LevelFamily>(found - kNames);
}

GamePlayLayer& enterLevel(Driver& driver, LevelFamily family, int number) {
    // What the home screen and the maps would have done on the way.
    ZelSDK::rewardAdCallback_ = LayerHome::onRewardVideoAdResult;
    uiData::ab_level_difficulty = family == LevelFamily::SecondWorld;
    DataFestival::isInFestivalMode = family == LevelFamily::Festival;
    DataChallenge::isInChallengeMode = family == LevelFamily::Challenge;
    (family == LevelFamily::Festival    ? DataFestival::curFmapID
     : family == LevelFamily::Challenge ? DataChallenge::curCmapID
                                        : uiData::curMapID) = number - 1;

    // Lets go of the current level first: one of the same number would only be reset, and its file not read.
    LevelManager::getInstance()->setCurrentLevel(0, false);
    if (!LevelManager::getInstance()->setCurrentLevel(number, true)) throw Failure("the level does not load");
    Director::get().replaceScene(LayerBubbleRun::createScene());
    driver.runFrames(1);
    return *GamePlayLayer::_instance;
}

}  // namespace drive
