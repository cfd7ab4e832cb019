/*
 * Keeps the stars of the challenge levels and the state of their pages in static arrays, which one
 * save block covers. Stars must be stored before the next level is unlocked, because that step
 * judges pages by the stored stars. Difficulty alone comes from the table, which is loaded on
 * first use.
 */
#include "shell/tables/DataChallenge.h"

#include <numeric>

#include "shell/Numbers.h"
#include "shell/save/SaveFile.h"

namespace {

constexpr int kOpenOnNewPage = 3;
constexpr int kFullStars = 3;

int countPositive(std::span<const int> states) {
    return static_cast<int>(std::ranges::count_if(states, [](int state) { return state > 0; }));
}

void SaveChallengeBlock(SaveFile& file) {
    file.fields(DataChallenge::cMapInfo, DataChallenge::cCropInfo);
}

}  // namespace

// The first three levels of each page start open: 0 to 2, 12 to 14 and so on.
constinit decltype(DataChallenge::cMapInfo) DataChallenge::cMapInfo = [] {
    std::array<int, kLevelSlots> states{};
    for (int level = 0; level < kLevelSlots; ++level) {
        states[level] = level % kLevelsPerPage < kOpenOnNewPage ? kOpen : kLocked;
    }
    return states;
}();

const DataChallenge& DataChallenge::getInstance() {
    static const DataChallenge instance;
    return instance;
}

int DataChallenge::getCMapInfo(int level) {
    return elementOr(cMapInfo, level, kLocked);
}

void DataChallenge::setMapStar(int level, int stars) {
    if (cc::hasIndex(cMapInfo, level)) cMapInfo[level] = stars;
}

void DataChallenge::unlockNextMap(int level) {
    for (int page = 0; page < kPageCount; ++page) {
        const auto levels = std::span(cMapInfo).subspan(static_cast<size_t>(page) * kLevelsPerPage, kLevelsPerPage);
        // Only an incomplete page changes, so one whose box was opened keeps its 100.
        if (cCropInfo[page] == kPageIncomplete && std::ranges::min(levels) >= kFullStars) {
            cCropInfo[page] = kPageComplete;
        }
    }
    // A level with stars keeps them. After the last level, 1199, index 1200 reads as locked and
    // the setter ignores it.
    if (getCMapInfo(level + 1) == kLocked) setMapStar(level + 1, kOpen);
}

int DataChallenge::getMapDiff(int level) {
    return getInstance().table_.at(level, kDifficultyColumn);
}

int DataChallenge::getLastOpenCMapId() {
    return lastPositiveIndex(cMapInfo);
}

int DataChallenge::getCSuccessPageNum() {
    return countPositive(cCropInfo);
}

int DataChallenge::getChallengeOpenMapNum() {
    return countPositive(cMapInfo);
}

int DataChallenge::getChallengeMapAllStars() {
    // A locked level holds -1 and must add nothing: 3, 0 and -1 sum to 3.
    return std::accumulate(cMapInfo.begin(), cMapInfo.end(), 0,
                           [](int sum, int state) { return saturatedSum(sum, std::max(state, 0)); });
}

void DataChallenge::readRMS(SaveFile& file) {
    SaveChallengeBlock(file);
}

void DataChallenge::writeRMS(SaveFile& file) {
    SaveChallengeBlock(file);
}
