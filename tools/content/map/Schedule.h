// What happens at which level of a page. Levels count from 1 on each page.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace content::map {

inline constexpr int kPageCount = 41;

struct News {
    int level;
    std::string_view item;  // Names its animation file.
};

struct Schedule {
    // `cupLevels` count through the whole game.
    Schedule(int page, std::span<const int> cupLevels);

    int levelCount = 0;
    int firstCrop = 0;
    std::vector<int> crops;  // The last is the level after the page.
    std::vector<int> addTimes;
    std::vector<int> wheels;
    std::vector<int> cups;
    std::vector<News> news;
};

}  // namespace content::map
