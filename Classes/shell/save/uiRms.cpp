#include "shell/save/uiRms.h"

#include <span>

#include "shell/Numbers.h"
#include "shell/player/OwedCoins.h"
#include "shell/player/OwedProgress.h"
#include "shell/player/uiData.h"
#include "shell/save/RecordStore.h"
#include "shell/tables/DataChallenge.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"
#include "shell/time/uiDataTime.h"

// The files have no header and no lengths: a field is known only by its place. Never move or remove one; a new field
// takes the place of a reserved one, and reads as 0 from older saves.
namespace {

using P = uiData;
using T = uiDataTime;
using F = DataFestival;

constexpr int kLevelsPerFile = P::kLevelSlots / 2;

void SaveProfileBlock(SaveFile& file) {
    int version = P::Version;  // a file's own version is not used
    int coins = saturatedSum(P::curCoin, OwedCoins::total());
    int& worldLevel = F::preMapID >= 0 ? F::preMapID : P::curMapID;  // the festival borrows curMapID
    file.fields(version, P::_musicOn, P::_soundOn, P::teachIndex, P::firstRate, P::winCount, coins, P::curZuan,
                worldLevel);
    if (file.isReading()) P::curCoin = coins;
}

void SaveMapBlock(SaveFile& file, int firstLevel) {
    const auto part = [&](auto& levels) { return std::span(levels).subspan(firstLevel, kLevelsPerFile); };
    file.fields(part(P::mapInfo), part(P::mapStar), part(P::mapOpenAni), part(P::mapControl));
}

void SaveCropBoxBlock(SaveFile& file) {
    file.fields(P::curUnlockCropNum, P::curBoxAtCropID, P::curBoxType, P::curBoxStarNum, P::newBoxStarNum, P::cropsInfo,
                P::skillsNum, P::powerUpsNum);
}

void SaveVideoCountBlock(SaveFile& file) {
    file.fields(P::VideShowCount);
}

void SaveAchievementHouseBlock(SaveFile& file) {
    file.fields(T::curdayShowQuitFullAdCount, P::achievementInfo, P::achievementLvs, P::birdFeather, P::birdID,
                P::birdInfo, P::isShowHouse, P::houseOpenIndex, P::houseInfo);
}

void SaveAdCounterBlock(SaveFile& file) {
    file.fields(T::inter_harvest_reward_count, T::inter_shop_exit_count, T::inter_setting_exit_count,
                T::inter_golden_exit_count, T::inter_achievement_exit_count, T::inter_task_exit_count, P::playerID);
}

void SaveRankProfileBlock(SaveFile& file) {
    file.fields(P::privacyShowCount, P::headID, P::theRstGlobal, P::submitData, P::submitNameState,
                T::curdayFestivalWinCount);
}

void SaveFestivalBlock(SaveFile& file) {
    file.fields(F::curFMaxmapID, F::completeState, F::festivalTimes, F::FestivalStateBase, F::mapStar, F::mapControl);
}

void MainSaveFile(SaveFile& file) {
    constexpr int SaveReservedTail = 788;

    SaveProfileBlock(file);
    SaveMapBlock(file, 0);
    SaveCropBoxBlock(file);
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
    if (P::playerID != 0) file.text(P::PlayerName);
}

void LevelMapSaveFileV2(SaveFile& file) {
    SaveMapBlock(file, kLevelsPerFile);
}

// The game indexes arrays and picks pictures with these, so a damaged file must not put them out of range.
void mendLoadedIndices() {
    bringIntoRange(P::curMapID, 0, P::kLevelSlots - 1);
    bringIntoRange(P::curUnlockCropNum, 0, P::kMaxCrops);
    bringIntoRange(P::curBoxAtCropID, 0, P::kMaxCrops - 1);
    bringIntoRange(P::curBoxType, 0, P::kBoxTypeCount - 1);
    bringIntoRange(P::birdID, 0, P::kBirdSuitCount - 1);
    bringIntoRange(P::houseOpenIndex, 0, P::kHousePropCount);
    bringIntoRange(P::headID, 0, P::kAvatarCount - 1);
    bringIntoRange(F::curFMaxmapID, 0, F::kLevelCount - 1);
}

}  // namespace

void uiRms::readRMS() {
    std::optional<SaveFile> file = RecordStore::openRecordStore(RecordStore::kMainStem, RMS_Operator::Read);
    if (!file) return RecordStore::loaded(std::nullopt, std::nullopt);
    MainSaveFile(*file);
    mendLoadedIndices();
    RecordStore::loaded(file, readRMS_V2());
}

std::optional<SaveFile> uiRms::readRMS_V2() {
    std::optional<SaveFile> file = RecordStore::openRecordStore(RecordStore::kLevelsStem, RMS_Operator::Read);
    if (file) LevelMapSaveFileV2(*file);
    return file;
}

void uiRms::writeRMS() {
    uiData::Ins();  // never write a new player's values over a save that has not been read yet
    uiDataTime::recordTimeData();
    OwedProgress::withOwedValues([] {
        SaveFile file(RecordStore::kMainStem, RMS_Operator::Write);
        MainSaveFile(file);
        RecordStore::commit(file, writeRMS_V2());
    });
}

SaveFile uiRms::writeRMS_V2() {
    SaveFile file(RecordStore::kLevelsStem, RMS_Operator::Write);
    LevelMapSaveFileV2(file);
    return file;
}
