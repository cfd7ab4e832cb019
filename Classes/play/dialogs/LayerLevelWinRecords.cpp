// What a win changes in the player's state as its dialog opens.
#include "bridge/HostBridge.h"
#include "online/Boards.h"
#include "play/dialogs/LayerLevelWin.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/Numbers.h"
#include "shell/Tools.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataChallenge.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"
#include "shell/time/uiDataTime.h"

namespace {

constexpr int kLevelsWithOwnEvent = 30;
constexpr int kFirstMissionLevel = 4;
constexpr int kMostRatePromptsADay = 3;
// Level numbers count from 0, so these are the fifth, fifteenth and twenty-fifth levels.
constexpr std::array kRateLevelsOnFirstDay = {4, 14, 24};
constexpr std::array kRateWinsOnLaterDays = {2, 10, 20};

// What a third star may bring. Each level played opens one more of them.
constexpr int RewardSkillIDs[] = {
    SkillId::LongLine,    SkillId::Rainbow,     SkillId::FreeEntry, SkillId::CoinDoubler, SkillId::FiveBubbles,
    SkillId::Switch,      SkillId::LongLine,    SkillId::LongLine,  SkillId::FiveBubbles, SkillId::FiveBubbles,
    SkillId::FiveBubbles, SkillId::Rainbow,     SkillId::Rainbow,   SkillId::Switch,      SkillId::Switch,
    SkillId::FreeEntry,   SkillId::CoinDoubler, SkillId::Bomb,      SkillId::FiveBubbles,
};

int drawPrizeItem() {
    return RewardSkillIDs[Tools::getRandomInt(std::clamp<int>(uiData::curMapID, 0, std::size(RewardSkillIDs)))];
}

// `level` counts from 0 but is reported from 1: level 4 of "main" sends the bare event, then the
// event again with "main,main_level_5".
void trackWin(std::string_view event, std::string_view map, int level) {
    HostBridge::trackEvent(event);
    HostBridge::trackEvent(event, fmt::format("{0},{0}_level_{1}", map, level + 1));
}

}  // namespace

// The count of prompts is only read here, not raised. While installDays is 0 the level decides and
// `winCount` is ignored. After that the level is ignored: the tenth win of a day passes, the
// eleventh does not.
bool LayerLevelWin::checkCanShowRate(int winCount) {
    if (uiData::firstRate || uiDataTime::curdayShowRateCount >= kMostRatePromptsADay) return false;
    return uiDataTime::installDays == 0 ? std::ranges::count(kRateLevelsOnFirstDay, uiData::curMapID) > 0
                                        : std::ranges::count(kRateWinsOnLaterDays, winCount) > 0;
}

void LayerLevelWin::initRewardInfo() {
    const int starsBefore = DataChallenge::isInChallengeMode ? recordChallengeWin()
                            : DataFestival::isInFestivalMode ? recordFestivalWin()
                                                             : recordWorldWin();
    // Has to follow the record functions, which set stars_. A best of 2 gives 3 coins and a third
    // box with a count of 0; a best of 3 gives 4 coins and one item.
    boxId = {{{SkillId::Undo, 1}, {GoodType::Coins, stars_ + 1}, {drawPrizeItem(), stars_ >= kMaxStars ? 1 : 0}}};
    modifyTaskData(starsBefore);
}

int LayerLevelWin::recordChallengeWin() {
    const int level = DataChallenge::curCmapID;
    trackWin("level_up_golden_glade", "golden", level);
    // Read before setMapStar() stores the new best; otherwise modifyTaskData() would see no
    // improvement.
    const int starsBefore = storedStars(level);
    stars_ = std::max(starsBefore, uiData::winStarNum);
    DataChallenge::setMapStar(level, stars_);
    DataChallenge::unlockNextMap(level);
    return starsBefore;
}

int LayerLevelWin::recordFestivalWin() {
    const int level = DataFestival::curFmapID;
    trackWin("level_up_father", "father", level);
    stars_ = std::max(storedStars(level), uiData::winStarNum);
    DataFestival::setMapStar(level, stars_);
    // Wins on other festival levels leave the day's count alone.
    if (level == DataFestival::curFMaxmapID) ++uiDataTime::curdayFestivalWinCount;
    return 0;  // Every festival star counts, also on a replay.
}

int LayerLevelWin::recordWorldWin() {
    const int level = uiData::curMapID;
    if (level < kLevelsWithOwnEvent) HostBridge::trackEvent(fmt::format("level_{}", level + 1));
    trackWin("level_up_main", "main", level);
    const int starsBefore = storedStars(level);
    stars_ = std::max(starsBefore, uiData::winStarNum);
    if (uiData::isShowHouse > 0) {
        // Feathers follow the best result, not this win's: 1 star on a level already held at 3
        // still gives 3.
        feathers_ = stars_;
        uiData::birdFeather = saturatedSum(uiData::birdFeather, feathers_);
    }
    return starsBefore;
}

void LayerLevelWin::modifyTaskData(int starsBefore) {
    // Going from 1 star to 3 adds 2; a replay that does no better adds nothing.
    if (const int newStars = uiData::winStarNum - starsBefore; newStars > 0) {
        DataTask::alterTaksCount(MissionId::EarnStars, newStars);
        DataTask::alterTaksCount(MissionId::EarnManyStars, newStars);
        DataTaskDaily::alterTaksCount(DailyTaskId::EarnStars, newStars);
    }
    // Looks at this win alone, so a replay with three stars counts again.
    if (uiData::winStarNum == kMaxStars) DataTaskDaily::alterTaksCount(DailyTaskId::WinWithThreeStars, 1);

    for (const int mission : {MissionId::WinLevels, MissionId::WinMoreLevels, MissionId::WinManyLevels}) {
        DataTask::alterTaksCount(mission, 1);
    }
    DataTaskDaily::alterTaksCount(DailyTaskId::WinLevels, 1);
    if (uiData::curMapID == kFirstMissionLevel && DataTask::curTaskID == DataTask::kNoMission) DataTask::ResetTaskID(0);
}

void LayerLevelWin::addToWeeklyContest() {
    if (!DataWContest::isRunning()) return;
    DataWContest::weekScore = saturatedSum(DataWContest::weekScore, uiData::winCoinAll);
    uiData::dayHighScore = uiData::highScore;
    // A tie is committed too: with a high score of 1000, a week at 900 that gains 100 goes to the
    // board, and one that gains 99 does not.
    if (DataWContest::weekScore >= uiData::highScore) commitScore(DataWContest::weekScore);
}

void LayerLevelWin::commitScore(int score) {
    Boards::commitWeeklyScore(score);
}

bool LayerLevelWin::useCoinDoubler() {
    if (!useItem(SkillId::CoinDoubler, "use_double")) return false;
    // Paying the same sum a second time is what doubles it: 40 coins become 80. Without the item,
    // the line above has already returned.
    uiData::plusCoin(uiData::winCoinAll);
    return true;
}
