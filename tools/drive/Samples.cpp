/*
 * Puts the game into a chosen state without playing up to it. Two constant tables pair a name with
 * something to act on, a function that opens a dialog or the address of an int in the player's
 * state, and rowNamed searches both, so an unknown name fails the same way in each. Dialogs open
 * over the live map if one is found and otherwise over the running scene. The player's state is
 * the game's own static data, written in place and not restored afterwards.
 */
#include "tools/drive/Samples.h"

#include "dialogs/LayerAchieve.h"
#include "dialogs/LayerDays28.h"
#include "dialogs/LayerExitGame.h"
#include "dialogs/LayerGiftRewards.h"
#include "dialogs/LayerMapSet.h"
#include "dialogs/LayerRate.h"
#include "dialogs/LayerTaskDaily.h"
#include "dialogs/LayerWeeklyReward.h"
#include "dialogs/LayerWelcomBackGift.h"
#include "dialogs/spare/LayerAward.h"
#include "dialogs/spare/LayerContinueLive.h"
#include "dialogs/spare/LayerDemo.h"
#include "dialogs/spare/LayerLogin.h"
#include "dialogs/spare/LayerMission.h"
#include "dialogs/spare/LayerRoleInfo.h"
#include "dialogs/spare/LayerShopBoosters.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "map/LayerLevelRequstFirst.h"
#include "map/LayerLuckyDraw.h"
#include "map/LayerMapBuyPower.h"
#include "map/LayerMapReward.h"
#include "map/LayerMapV.h"
#include "map/events/FestivalDialogs.h"
#include "map/events/LayerChallenge.h"
#include "map/events/LayerFatherDay.h"
#include "map/events/LayerFestivalInfo.h"
#include "map/events/LayerHoliday.h"
#include "map/events/LayerMapLoop.h"
#include "map/harvest/LayerMapCrop.h"
#include "map/harvest/LayerMapHarvest.h"
#include "map/house/LayerBirdDress.h"
#include "map/house/LayerBirdHouse.h"
#include "map/house/LayerBirdNews.h"
#include "map/starbox/LayerMapBoxCompelet.h"
#include "map/starbox/LayerMapBoxCropMaster.h"
#include "map/starbox/LayerMapBoxLock.h"
#include "map/starbox/LayerMapBoxPress.h"
#include "map/starbox/LayerMapBoxStar.h"
#include "map/starbox/LayerMapBoxUpgrade.h"
#include "online/LayerRankList.h"
#include "online/LayerRankSubmit.h"
#include "online/LayerTop.h"
#include "online/LayerTopInfo.h"
#include "online/LayerUpdateName.h"
#include "play/dialogs/LayerExitLevel.h"
#include "play/dialogs/LayerLevelLose.h"
#include "play/dialogs/LayerLevelPause.h"
#include "play/dialogs/LayerLevelRequst.h"
#include "play/dialogs/LayerLevelShop.h"
#include "play/dialogs/LayerLevelWin.h"
#include "play/dialogs/LayerTeach.h"
#include "screens/LayerHome.h"
#include "screens/LayerLoading.h"
#include "screens/LayerLogo.h"
#include "screens/LayerPrivacy.h"
#include "shell/ads/LayerAdLoading.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataChallenge.h"
#include "shell/tables/DataTask.h"
#include "shell/time/DataFestival.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"
#include "tools/drive/Tree.h"

using namespace engine;

namespace drive {
namespace {

constexpr Color kBackground{112, 140, 150};

// The arguments are template parameters, so each instance has the plain signature that
// Sample::open needs, and they must be constants at compile time. A sample that needs a value from
// the moment of opening, such as uiData::curMapID, has a lambda instead; without captures it
// converts to the same kind of pointer.
template <class Dialog, auto... arguments>
void open(Node& scene, MapActions& map) {
    openDialog<Dialog>(scene, map, arguments...);
}

template <class Dialog>
void openWithMission(Node& scene, MapActions& map) {
    // Task 0 stands in only when there is no current one, so a mission that the player already has
    // is kept. This has to come before the dialog is opened, for it to find a mission from the
    // start.
    if (DataTask::curTaskID == DataTask::kNoMission) DataTask::ResetTaskID(0);
    openDialog<Dialog>(scene, map);
}

struct Sample {
    std::string_view name;
    // Over the scene, answered by the map when there is one.
    void (*open)(Node& scene, MapActions& map);
};

// Lookups take the first row that matches, so a second row with the same name would never be
// opened. The name is plain text that the compiler does not check against the class in the row.
constexpr Sample kSamples[] = {
    {"LayerAchieve",
     [](Node& scene, MapActions& map) {
         // Called for its effect alone, ahead of the dialog; nothing that it returns is used.
         LayerAchieve::getNextOpenLv();
         openDialog<LayerAchieve>(scene, map);
     }},
    {"LayerAdLoading", open<LayerAdLoading>},
    {"LayerBirdDress", open<LayerBirdDress>},
    {"LayerBirdHouse", open<LayerBirdHouse>},
    {"LayerBirdNews", open<LayerBirdNews>},
    {"LayerChallenge", open<LayerChallenge>},
    {"LayerDays28",
     [](Node& scene, MapActions& map) { openDialog<LayerDays28>(scene, map, uiDataTime::loginDays28 + 1); }},
    {"LayerExitDayEnd", open<LayerExitDayEnd>},
    {"LayerExitGame", open<LayerExitGame>},
    {"LayerExitLevel", open<LayerExitLevel>},
    {"LayerFestivalInfo", open<LayerFestivalInfo>},
    {"LayerFestivalWelcom", open<LayerFestivalWelcom>},
    {"LayerGiftRewards",
     [](Node& scene, MapActions& map) {
         // The list alternates a good with its amount: 2 of SkillId::Bomb, 1 of GoodType::AddTime
         // and 1600 of GoodType::Coins.
         openDialog<LayerGiftRewards>(scene, map,
                                      GoodsPairs{SkillId::Bomb, 2, GoodType::AddTime, 1, GoodType::Coins, 1600});
     }},
    {"LayerHoliday", open<LayerHoliday>},
    {"LayerHome", open<LayerHome>},
    {"LayerLevelLose", open<LayerLevelLose>},
    {"LayerLevelPause", open<LayerLevelPause>},
    {"LayerLevelRequst",
     [](Node& scene, MapActions& map) { openDialog<LayerLevelRequst>(scene, map, uiData::curMapID); }},
    {"LayerLevelRequstFirst", open<LayerLevelRequstFirst, 0>},
    {"LayerLevelShop", open<LayerLevelShop>},
    {"LayerLevelWin", open<LayerLevelWin>},
    {"LayerLoading", open<LayerLoading, SceneId::WorldMap>},
    {"LayerLogo", open<LayerLogo>},
    {"LayerLuckyDraw", open<LayerLuckyDraw>},
    {"LayerMapHarvest", open<LayerMapHarvest>},
    {"LayerMapLoop", open<LayerMapLoop>},
    {"LayerMapSet", open<LayerMapSet>},
    {"LayerMapBoxCompelet", open<LayerMapBoxCompelet>},
    {"LayerMapBoxCropMaster", open<LayerMapBoxCropMaster>},
    {"LayerMapBoxLock", open<LayerMapBoxLock>},
    {"LayerMapBoxPress", open<LayerMapBoxPress>},
    {"LayerMapBoxStar", open<LayerMapBoxStar>},
    {"LayerMapBoxUpgrade", open<LayerMapBoxUpgrade>},
    {"LayerMapCrop", open<LayerMapCrop, 0>},
    {"LayerMapReward", [](Node& scene, MapActions& map) { openDialog<LayerMapReward>(scene, map, uiData::curMapID); }},
    {"LayerPrivacy", open<LayerPrivacy>},
    {"LayerRankList", open<LayerRankList>},
    {"LayerRankSubmit", open<LayerRankSubmit>},
    {"LayerRate", open<LayerRate>},
    {"LayerTaskDaily",
     [](Node& scene, MapActions& map) {
         // Only boxes whose seconds are at 0 or below get new tasks; one that is still counting
         // keeps its own. The page type is asked for after that, so that it is worked out from the
         // tasks the dialog will show.
         for (int box = 0; box < TaskBoxId::Count; ++box) {
             if (DataTaskDaily::taskOnLineSecond[box] <= 0) DataTaskDaily::ResetAllTaskBoxIDs(box);
         }
         DataTaskDaily::curTaskType = LayerTaskDaily::getCompeletPageType();
         openDialog<LayerTaskDaily>(scene, map);
     }},
    {"LayerTeach",
     [](Node& scene, MapActions&) {
         // A teachIndex below FirstShot is raised to it, and a later one is kept. This dialog has
         // its own way to open and is not given the map.
         LayerTeach::open(scene, std::max<int>(uiData::teachIndex, TeachStep::FirstShot));
     }},
    {"LayerWelcomBackGift", open<LayerWelcomBackGift>},
    {"LayerTop", open<LayerTop>},
    {"LayerTopInfo", open<LayerTopInfo>},
    {"LayerUpdateName", open<LayerUpdateName>},
    {"LayerWeeklyReward", open<LayerWeeklyReward>},
    // Those that nothing in the game opens.
    {"LayerAward", open<LayerAward>},
    {"LayerContinueLive", open<LayerContinueLive>},
    {"LayerDemo", open<LayerDemo>},
    {"LayerFatherDay", open<LayerFatherDay>},
    {"LayerLogin", LayerLogin::ShowLayerLogin},
    {"LayerMapBuyPower", open<LayerMapBuyPower, PowerUpId::ThreeBombs>},
    {"LayerMission", openWithMission<LayerMission>},
    {"LayerMissionReward", openWithMission<LayerMissionReward>},
    {"LayerRoleInfo", open<LayerRoleInfo>},
    {"LayerShopBoosters", open<LayerShopBoosters>},
};

struct PlayerValue {
    std::string_view name;
    int* value;
};

// The rows hold addresses, so a reader gets the number as it is now and a writer changes the
// game's own variable. Only an int with static storage can be listed, since the table is built at
// compile time.
constexpr PlayerValue kPlayerValues[] = {
    {"birdFeather", &uiData::birdFeather},
    {"cCropInfo", &DataChallenge::cCropInfo[0]},  // Of the first page.
    {"birdID", &uiData::birdID},
    {"curBoxStarNum", &uiData::curBoxStarNum},
    {"curBoxType", &uiData::curBoxType},
    {"curCoin", &uiData::curCoin},
    {"curdayFestivalWinCount", &uiDataTime::curdayFestivalWinCount},
    {"curFmapID", &DataFestival::curFmapID},
    {"curFMaxmapID", &DataFestival::curFMaxmapID},
    {"curMapID", &uiData::curMapID},
    {"curTaskDailyShow", &DataTaskDaily::curTaskDailyShow},
    {"curUnlockCropNum", &uiData::curUnlockCropNum},
    {"curZuan", &uiData::curZuan},
    {"houseOpenIndex", &uiData::houseOpenIndex},
    {"isShowHouse", &uiData::isShowHouse},
    {"newBoxStarNum", &uiData::newBoxStarNum},
    {"loginDays28", &uiDataTime::loginDays28},
    {"mapStar3000", &uiData::mapStar[3000]},  // The first level of the second save file.
    {"onLineAccSecond", &uiDataTime::onLineAccSecond},
    {"onLineSecond", &uiDataTime::onLineSecond},
    {"privacyShowCount", &uiData::privacyShowCount},
    {"seasonResID", &DataFestival::seasonResID},
    {"teachIndex", &uiData::teachIndex},
    {"theRst", &uiData::theRst},
    {"winCoinAll", &uiData::winCoinAll},
    {"winCoinCleared", &uiData::winCoinCleared},
    {"winCoinCollect", &uiData::winCoinCollect},
    {"winStarNum", &uiData::winStarNum},
};

// Works for any table whose rows have a name; the match is exact, including case. The names passed
// on the way are collected, so when the loop ends without a match the Failure lists the whole
// table. The row returned is the table's own, not a copy.
template <class Row, size_t count>
const Row& rowNamed(const Row (&rows)[count], std::string_view name) {
    std::string known;
    for (const Row& row : rows) {
        if (row.name == name) return row;
        known += fmt::format(" {}", row.name);
    }
    throw Failure("{} is none of:{}", name, known);
}

}  // namespace

void openSample(std::string_view className) {
    // The map's dialogs pay into it, and ask it what they ask of a map.
    auto* map = dynamic_cast<LayerMapV*>(findNode("LayerMapV"));
    // The map serves twice, as the node to open over and as the one that answers the dialog.
    // Without it, MapActions::none() fills the second role, and a scene must already be running.
    if (map) return rowNamed(kSamples, className).open(*map, *map);
    rowNamed(kSamples, className).open(*Director::get().getRunningScene(), MapActions::none());
}

std::vector<std::string_view> sampleNames() {
    std::vector<std::string_view> names;
    // The views point at the string literals in the table, so they outlive the vector.
    for (const Sample& sample : kSamples) names.push_back(sample.name);
    return names;
}

void showNodeFile(std::string_view file, std::string_view clip, std::optional<Vec2> position) {
    Node* root = loadNode(file);
    // With the anchor in the middle, the position below is where the centre of the node goes, not
    // its corner.
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition(position.value_or(Director::get().getVisibleSize().center()));
    Timeline& timeline = uiTools::playTimeLineAni(*root, file, true);
    // The whole timeline is already looping from the line above; a named clip takes over from it.
    if (!clip.empty()) timeline.play(clip, true);

    Scene* scene = sceneWith(create<ColorLayer>(kBackground));
    scene->addChild(root);
    Director::get().replaceScene(scene);
}

// Hands out the variable itself, so an assignment to the result changes the game at once. Nothing
// that depends on the number is brought up to date with it.
int& playerValue(std::string_view name) {
    return *rowNamed(kPlayerValues, name).value;
}

void winLevelsBefore(int level) {
    uiData::teachIndex = TeachStep::Switch + 1;
    uiData::isShowHouse = 1;
    uiData::firstRate = true;
    // Each win also unlocks the level after it, so the last one unlocked is `level` itself. For 3,
    // levels 0, 1 and 2 get a star and 1, 2 and 3 are unlocked; for 0 the loop does nothing.
    for (int won = 0; won < level; ++won) {
        uiData::setMapStar(won, 1);
        uiData::unlockMap(won + 1);
    }
    uiData::curMapID = level;
    // The positions on the map's page of the levels that open a crop.
    const int page = uiData::getBigMapPageIndex(level);
    // Counted from 0 at the first level of the page, as are the positions in the lists below.
    // Those must stay in ascending order for upper_bound.
    const int position = level - uiData::getPageStartLevelID(page);
    const std::vector crops = page == 0 ? std::vector{2, 9, 27, 45, 63} : std::vector{18, 36, 54, 72};
    // Counts the crops of earlier pages, then those on this page at or before the position. On
    // page 0, position 30 is past 2, 9 and 27, which gives 3. A later page starts with one crop
    // more than the 5 for each page before it: on page 1, position 40 gives 1 + 5 + 2 = 8.
    uiData::curUnlockCropNum =
        (page == 0 ? 0 : 1 + 5 * page) + static_cast<int>(std::ranges::upper_bound(crops, position) - crops.begin());
    // Cleared first, so that going back to a lower level leaves no crops from a higher one. The
    // count must not exceed the size of cropsInfo.
    uiData::cropsInfo.fill(0);
    std::fill_n(uiData::cropsInfo.begin(), uiData::curUnlockCropNum, 1);
}

}  // namespace drive
