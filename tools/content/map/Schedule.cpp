#include "tools/content/map/Schedule.h"

#include <algorithm>

namespace content::map {
namespace {

constexpr int kFirstPageLevels = 81;
constexpr int kPageLevels = 89;

// The first crop is there for the harvest tutorial. From the third on, each has a star box over the levels before it,
// whose best tier takes 16 of them.
const std::vector kFirstPageCrops = {3, 10, 28, 46, 64, kFirstPageLevels + 1};
const std::vector kPageCrops = {19, 37, 55, 73, kPageLevels + 1};

// The levels that bring something new to the board.
const std::vector<News> kFirstPageNews = {
    {9, "Bomb"},     {16, "Straw"},      {17, "Chameleon"}, {20, "Frog"},
    {25, "FoxBoss"}, {26, "WaterWheel"}, {33, "Mud"},       {34, "Tornado"},
};

}  // namespace

Schedule::Schedule(int page, std::span<const int> cupLevels) {
    int levelsBefore = 0;
    if (page == 0) {
        levelCount = kFirstPageLevels;
        crops = kFirstPageCrops;
        addTimes = {12, 22, 37, 55, 70};
        wheels = {14, 39, 67};
        news = kFirstPageNews;
    } else {
        levelsBefore = kFirstPageLevels + (page - 1) * kPageLevels;
        levelCount = kPageLevels;
        firstCrop = static_cast<int>(kFirstPageCrops.size() + (page - 1) * kPageCrops.size());
        crops = kPageCrops;
        addTimes = {10, 28, 46, 64, 81};
        wheels = {24 + page % 7, 59 + page % 9};
    }
    for (const int level : cupLevels) {
        if (level > levelsBefore && level <= levelsBefore + levelCount) cups.push_back(level - levelsBefore);
    }
    // The game hands out only one of the two at a level.
    for (int& level : addTimes) {
        while (std::ranges::count(cups, level) > 0) ++level;
    }
    // Closes the last band of button pictures.
    addTimes.push_back(levelCount + 1);
}

}  // namespace content::map
