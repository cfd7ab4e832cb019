// The challenge levels: how hard each is, and the player's progress through their pages.
#pragma once

#include <array>

#include "shell/tables/Table.h"

class SaveFile;

class DataChallenge {
public:
    static constexpr int kPageCount = 100;
    static constexpr int kLevelsPerPage = 12;
    static constexpr int kLevelSlots = kPageCount * kLevelsPerPage;

    // A level's state is one of these, or its stars.
    static constexpr int kLocked = -1, kOpen = 0;
    // A page's state. It is complete when all its levels have three stars.
    static constexpr int kPageIncomplete = 0, kPageComplete = 1, kPageBoxOpened = 100;

    static const DataChallenge& getInstance();

    static int getCMapInfo(int level);
    static int getMapStar(int level) { return getCMapInfo(level); }
    static void setMapStar(int level, int stars);
    // After a win: notes the pages that are complete, and opens the level after this one.
    static void unlockNextMap(int level);

    // 1 to 3.
    static int getMapDiff(int level);

    // The last level that has been won, or 0.
    static int getLastOpenCMapId();
    static int getCSuccessPageNum();
    // How many levels have been won.
    static int getChallengeOpenMapNum();
    static int getChallengeMapAllStars();

    static void readRMS(SaveFile& file);
    static void writeRMS(SaveFile& file);

    static std::array<int, kLevelSlots> cMapInfo;
    static inline std::array<int, kPageCount> cCropInfo = {};
    static inline int curCmapID = -1;  // the level being played
    static inline bool isInChallengeMode = false;

private:
    static constexpr int kDifficultyColumn = 1;

    Table table_{"data/DataChallenge.json", kDifficultyColumn, kDifficultyColumn};
};
