/*
 * Lays the player's state out over two files, with the same layout functions for reading and
 * writing. MainSaveFile strings the blocks together, some described here and some owned by other
 * classes, and LevelMapSaveFileV2 covers the upper half of the level slots. The values live in
 * static members of the player classes, so loading overwrites them in place. Loading sets the
 * permitted ranges before the first field is read and hands the results to RecordStore::loaded;
 * saving fills both files and gives them to RecordStore::commit together.
 */
#include "shell/save/uiRms.h"

#include <climits>
#include <span>

#include "shell/Numbers.h"
#include "shell/player/OwedCoins.h"
#include "shell/player/OwedProgress.h"
#include "shell/player/uiData.h"
#include "shell/save/RecordStore.h"
#include "shell/tables/DataChallenge.h"
#include "shell/tables/DataDaily.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"
#include "shell/time/Dates.h"
#include "shell/time/uiDataTime.h"

// The files have no header and no lengths: a field is known only by its place. Never move or remove one; a new field
// takes the place of a reserved one, and reads as 0 from older saves.
namespace {

using P = uiData;
using T = uiDataTime;
using F = DataFestival;

// Each file takes half of the slots, so kLevelSlots has to be even. A change here moves every
// field behind the map block in the main file, and older saves would then be misread.
constexpr int kLevelsPerFile = P::kLevelSlots / 2;

// Every saved int and the values that it may hold; the game indexes arrays, picks pictures and counts on with them.
// Counts stop short of the largest int, so that adding to one never wraps round.
constexpr int kMostCount = 999'999'999;
constexpr int kAny = INT_MIN;  // with kAnyHigh: a value whose meaning leaves none out
constexpr int kAnyHigh = INT_MAX;
constexpr int kLastIntroduction = 2;  // of the weekly contest: not shown, explained, name offered

// An int, or an array of them in any number of dimensions.
template <class Fields>
std::span<const int> all(const Fields& fields) {
    static_assert(sizeof(Fields) % sizeof(int) == 0);
    // An int[3][4] becomes one run of 12 ints, so a single row can cover a whole array. The span
    // points at the live variable, because SaveFile recognises a field by its address.
    return {reinterpret_cast<const int*>(&fields), sizeof(Fields) / sizeof(int)};
}

using D = DataTaskDaily;
using W = DataWContest;

// Rows are matched by address, so their order is free, and they also reach fields that other
// classes' blocks read. No int may lie in two rows, and one without a row is taken as it was read.
// A curCoin of -5 in the file becomes 0 and is reported as coins; rows that share a wording are
// reported once.
const SavedRange kSavedRanges[] = {
    {all(P::teachIndex), 0, kMostCount, "the tutorial"},
    {all(P::winCount), 0, kMostCount, "levels won"},
    {all(P::curCoin), 0, kMostCount, "coins"},
    {all(P::curZuan), 0, kMostCount, "gems"},
    {all(P::curMapID), 0, P::kLevelSlots - 1, "the level chosen"},
    {all(P::mapInfo), 0, kMostCount, "open levels"},
    {all(P::mapStar), 0, P::kMostStars, "stars"},
    {all(P::mapOpenAni), 0, 1, "open levels"},
    {all(P::mapControl), Mark::None, Mark::Done, "map rewards"},
    {all(P::curUnlockCropNum), 0, P::kMaxCrops, "crops"},
    {all(P::curBoxAtCropID), 0, P::kMaxCrops - 1, "the star box"},
    {all(P::curBoxType), 0, P::kBoxTypeCount - 1, "the star box"},
    {all(P::curBoxStarNum), 0, P::boxOpenStarNum.back(), "the star box"},
    {all(P::newBoxStarNum), 0, P::boxOpenStarNum.back(), "the star box"},
    {all(P::cropsInfo), 0, 1, "crops"},
    {all(P::skillsNum), P::kLocked, P::kMaxItemCount, "boosters"},
    {all(P::powerUpsNum), P::kLocked, P::kMaxItemCount, "power-ups"},
    {all(T::installDays), 0, kMostCount, "days played"},
    {all(T::lastLoginAllDays), 0, kMostCount, "days played"},
    {all(T::curdayLoginCount), 0, kMostCount, "today's counts"},
    {all(T::curdayWinCount), 0, kMostCount, "today's counts"},
    {all(T::curdayFailCount), 0, kMostCount, "today's counts"},
    {all(T::rateShowAllCount), 0, kMostCount, "today's counts"},
    {all(T::curdayShowRateCount), 0, kMostCount, "today's counts"},
    {all(T::loginDays7), 0, kDaysPerWeek, "the login calendar"},
    {all(T::firstLoginAllDays), 0, kMostCount, "days played"},
    {all(T::last7AllDays), 0, kMostCount, "the login calendar"},
    {all(T::loginDays28), 0, DataDaily::kDayCount, "the login calendar"},
    {all(T::last28AllDays), 0, kMostCount, "the login calendar"},
    {all(T::lastOnlineSecs), 0, kMostCount, "the time of the save"},
    {all(T::onLineSecond), 0, T::kHarvestSeconds, "the harvest"},
    {all(T::onLineAccSecond), 0, T::kAddTimeSeconds, "the harvest"},
    {all(T::onLineDragonSecond), 0, kMostCount, "the map dragon"},
    {all(T::pickCount), 0, kMostCount, "the map dragon"},
    {all(DataTask::curTaskID), DataTask::kNoMission, DataTask::kMissionSlots - 1, "missions"},
    {all(DataTask::taskOnLineSecond), 0, kSecondsPerDay, "missions"},
    {all(DataTask::curTaskCount), 0, kMostCount, "missions"},
    {all(DataTask::taskMarkType), 0, Mark::Done, "missions"},
    {all(DataTask::taskBox), 0, DataTask::kMissionSlots - 1, "missions"},
    {all(DataChallenge::cMapInfo), DataChallenge::kLocked, P::kMostStars, "challenge levels"},
    {all(DataChallenge::cCropInfo), 0, 1, "challenge levels"},
    {all(P::VideShowCount[0]), 0, P::videosPerCoinOffer[0] - 1, "videos watched"},
    {all(P::VideShowCount[1]), 0, P::videosPerCoinOffer[1] - 1, "videos watched"},
    {all(P::VideShowCount[2]), 0, P::videosPerCoinOffer[2] - 1, "videos watched"},
    {std::span(P::VideShowCount).subspan(P::videosPerCoinOffer.size()), 0, 0, "videos watched"},
    {all(D::curTaskDailyShow), 0, 1, "tasks"},
    {all(D::curTaskType), 0, TaskBoxId::Count - 1, "tasks"},
    {all(D::taskActivePoints), 0, kMostCount, "tasks"},
    {all(D::taskOnLineSecond[TaskBoxId::Daily]), 0, D::boxSeconds(TaskBoxId::Daily), "tasks"},
    {all(D::taskOnLineSecond[1]), 0, D::boxSeconds(1), "tasks"},
    {all(D::taskOnLineSecond[2]), 0, D::boxSeconds(2), "tasks"},
    {all(D::curTaskCount), 0, kMostCount, "tasks"},
    {all(D::taskMarkType), 0, Mark::Done, "tasks"},
    {all(D::taskBox), 0, DailyTaskId::Count - 1, "tasks"},
    {all(T::curdayShowQuitFullAdCount), 0, kMostCount, "today's counts"},
    {all(P::achievementInfo), 0, kMostCount, "achievements"},
    {all(P::achievementLvs), 0, kMostCount, "achievements"},
    {all(P::birdFeather), 0, kMostCount, "feathers"},
    {all(P::birdID), 0, P::kBirdSuitCount - 1, "the bird's suit"},
    {all(P::birdInfo), 0, 1, "the bird's suits"},
    {all(P::isShowHouse), 0, 1, "the bird house"},
    {all(P::houseOpenIndex), 0, P::kHousePropCount, "the bird house"},
    {all(P::houseInfo), 0, 1, "the bird house"},
    {all(T::inter_harvest_reward_count), 0, kMostCount, "today's counts"},
    {all(T::inter_shop_exit_count), 0, kMostCount, "today's counts"},
    {all(T::inter_setting_exit_count), 0, kMostCount, "today's counts"},
    {all(T::inter_golden_exit_count), 0, kMostCount, "today's counts"},
    {all(T::inter_achievement_exit_count), 0, kMostCount, "today's counts"},
    {all(T::inter_task_exit_count), 0, kMostCount, "today's counts"},
    {all(P::playerID), 0, kMostCount, "your player number"},
    {all(W::isShowWeeklyControl), 0, 1, "the weekly contest"},
    {all(W::weeklyTimes), 0, kSecondsPerWeek, "the weekly contest"},
    {all(W::weekScore), 0, kMostCount, "the weekly contest"},
    {all(W::completeState), kAny, kAnyHigh, "the weekly contest"},
    {all(W::WeeklyStateBase), 0, kMostCount, "the weekly contest"},
    {all(W::isShowWeeklyInfo), 0, kLastIntroduction, "the weekly contest"},
    {all(W::mapBtWeeklyShowState), 0, EventPhase::Ended, "the weekly contest"},
    {all(P::privacyShowCount), 0, kMostCount, "the privacy consent"},
    {all(P::headID), 0, P::kAvatarCount - 1, "your picture"},
    {all(P::theRstGlobal), 0, kMostCount, "your rank"},
    {all(P::submitData), 0, kMostCount, "your score"},
    {all(P::submitNameState), 0, 1, "your name"},
    {all(T::curdayFestivalWinCount), 0, kMostCount, "today's counts"},
    {all(F::curFMaxmapID), 0, F::kLevelCount - 1, "the festival"},
    {all(F::completeState), kAny, kAnyHigh, "the festival"},
    {all(F::festivalTimes), 0, kMostCount, "the festival"},
    {all(F::FestivalStateBase), 0, kMostCount, "the festival"},
    {all(F::mapStar), 0, P::kMostStars, "the festival"},
    {all(F::mapControl), Mark::None, Mark::Done, "the festival"},
};

void SaveProfileBlock(SaveFile& file) {
    // The number still takes its four bytes when read, which keeps the fields behind it in place;
    // the local copy is then dropped.
    int version = P::Version;  // a file's own version is not used
    int coinsAndOwed = saturatedSum(P::curCoin, OwedCoins::total());
    // Reading fills P::curCoin itself, while writing takes the sum, so saving does not alter the
    // balance in memory. With 100 coins held and 20 owed, the file gets 120 and curCoin stays at
    // 100.
    int& coins = file.isReading() ? P::curCoin : coinsAndOwed;
    // Reading always fills curMapID. When writing, a preMapID of 41 is saved in place of a
    // curMapID of 3, whereas a preMapID of -1 means that curMapID itself is the world level.
    int& worldLevel = F::preMapID >= 0 && !file.isReading() ? F::preMapID : P::curMapID;  // the festival borrows it
    file.fields(version, P::_musicOn, P::_soundOn, P::teachIndex, P::firstRate, P::winCount, coins, P::curZuan,
                worldLevel);
}

void SaveMapBlock(SaveFile& file, int firstLevel) {
    // Cuts the same half out of each array: a firstLevel of 0 gives slots 0 to 2999, and 3000
    // gives the rest. Every array passed in needs at least firstLevel + kLevelsPerFile entries.
    const auto part = [&](auto& levels) { return std::span(levels).subspan(firstLevel, kLevelsPerFile); };
    file.fields(part(P::mapInfo), part(P::mapStar), part(P::mapOpenAni), part(P::mapControl));
}

// The arrays are stored at their declared lengths. Making cropsInfo, skillsNum or powerUpsNum
// longer would push all later fields out of place.
void SaveCropBoxBlock(SaveFile& file) {
    file.fields(P::curUnlockCropNum, P::curBoxAtCropID, P::curBoxType, P::curBoxStarNum, P::newBoxStarNum, P::cropsInfo,
                P::skillsNum, P::powerUpsNum);
}

// The whole array is stored, but a count read for a coin offer ends one short of that offer's
// videos: an offer of 3 videos allows 0 to 2. Entries beyond the offers are brought to 0.
void SaveVideoCountBlock(SaveFile& file) {
    file.fields(P::VideShowCount);
}

void SaveAchievementHouseBlock(SaveFile& file) {
    file.fields(T::curdayShowQuitFullAdCount, P::achievementInfo, P::achievementLvs, P::birdFeather, P::birdID,
                P::birdInfo, P::isShowHouse, P::houseOpenIndex, P::houseInfo);
}

// Holds playerID, which must be read before SavePlayerName decides whether a name follows.
void SaveAdCounterBlock(SaveFile& file) {
    file.fields(T::inter_harvest_reward_count, T::inter_shop_exit_count, T::inter_setting_exit_count,
                T::inter_golden_exit_count, T::inter_achievement_exit_count, T::inter_task_exit_count, P::playerID);
}

void SaveRankProfileBlock(SaveFile& file) {
    file.fields(P::privacyShowCount, P::headID, P::theRstGlobal, P::submitData, P::submitNameState,
                T::curdayFestivalWinCount);
}

// The mapStar and mapControl here are the festival's own arrays, apart from those of the same
// names in SaveMapBlock.
void SaveFestivalBlock(SaveFile& file) {
    file.fields(F::curFMaxmapID, F::completeState, F::festivalTimes, F::FestivalStateBase, F::mapStar, F::mapControl);
}

// Only a registered player has a nickname on file.
void SavePlayerName(SaveFile& file) {
    // When reading, playerID has already come from SaveAdCounterBlock, so an undamaged file gives
    // the same answer as when it was written. With an id of 0, no length is stored or read and
    // PlayerName keeps its value.
    if (P::playerID != 0) file.text(P::PlayerName);
}

void MainSaveFile(SaveFile& file) {
    // Counted in ints, so it fills 3152 bytes. A new int placed just ahead of the tail lowers this
    // to 787; bools have to be added in fours, as four of them take the room of one int.
    constexpr int SaveReservedTail = 788;

    SaveProfileBlock(file);
    SaveMapBlock(file, 0);
    SaveCropBoxBlock(file);
    // The layout of such a block lies in two functions, which have to agree byte for byte. If one
    // handled an int more than the other, every block after it would be read four bytes off.
    file.block(uiDataTime::readRMS, uiDataTime::writeRMS);
    file.block(DataTask::readTaskRMS, DataTask::writeTaskRMS);
    file.block(DataChallenge::readRMS, DataChallenge::writeRMS);
    SaveVideoCountBlock(file);
    file.block(DataTaskDaily::readTaskRMS, DataTaskDaily::writeTaskRMS);
    SaveAchievementHouseBlock(file);
    SaveAdCounterBlock(file);
    file.block(DataWContest::readRMS, DataWContest::writeRMS);
    SaveRankProfileBlock(file);
    SaveFestivalBlock(file);
    file.reserved(SaveReservedTail);
    // The name varies in length, so it stays last: a field behind it would have no fixed place.
    SavePlayerName(file);
}

void LevelMapSaveFileV2(SaveFile& file) {
    SaveMapBlock(file, kLevelsPerFile);
}

}  // namespace

void uiRms::readRMS() {
    std::optional<SaveFile> file = RecordStore::openRecordStore(RecordStore::kMainStem, RMS_Operator::Read);
    // Without a main file the levels file is not even opened, and the values in memory stay as
    // they are.
    if (!file) return RecordStore::loaded(std::nullopt, std::nullopt);
    file->limit(kSavedRanges);
    MainSaveFile(*file);
    // Has to follow MainSaveFile, which fills this slot; earlier it would still hold a new
    // player's value. The slot is number 2999, the last in the main file, so reading the levels
    // file does not change it.
    const bool levelsMatter = P::mapInfo[kLevelsPerFile - 1] > 0;  // the next win is saved in the levels file
    RecordStore::loaded(file, readRMS_V2(), levelsMatter);
}

// Gives back the file after reading it, since its wanted() and mended() tell how the reading went.
// An empty result goes to the caller as it is.
std::optional<SaveFile> uiRms::readRMS_V2() {
    std::optional<SaveFile> file = RecordStore::openRecordStore(RecordStore::kLevelsStem, RMS_Operator::Read);
    if (!file) return file;
    // Ranges belong to one SaveFile, so those set on the main file do not guard this one.
    file->limit(kSavedRanges);
    LevelMapSaveFileV2(*file);
    return file;
}

void uiRms::writeRMS() {
    uiData::Ins();  // never write a new player's values over a save that has not been read yet
    // Comes before the layout runs, because MainSaveFile copies the time fields as they stand at
    // that moment.
    uiDataTime::recordTimeData();
    // Both files are filled inside the callback. A levels file built outside it would miss
    // whatever values hold only while the callback runs.
    OwedProgress::withOwedValues([] {
        SaveFile file(RecordStore::kMainStem, RMS_Operator::Write);
        MainSaveFile(file);
        // The levels file is complete before commit is entered, so storing starts with both halves
        // taken from the same state.
        RecordStore::commit(file, writeRMS_V2());
    });
}

// Only fills the bytes in memory; storing them is left to the commit in writeRMS.
SaveFile uiRms::writeRMS_V2() {
    SaveFile file(RecordStore::kLevelsStem, RMS_Operator::Write);
    LevelMapSaveFileV2(file);
    return file;
}
