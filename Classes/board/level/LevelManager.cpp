/*
 * Reads the level modes and the hard levels once, at construction, then serves levels by their
 * number from 1. setCurrentLevel and getLevel both load through loadLevel, which checks the number
 * against the catalogue unless forced and builds a new Level from its file. A forced
 * setCurrentLevel leaves forceLoad on, so later getLevel calls skip the catalogue check too, until
 * an unforced call turns it off.
 */
#include "board/level/LevelManager.h"

#include "board/level/ItemText.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "shell/Json.h"
#include "shell/tables/DataChallenge.h"
#include "shell/time/DataFestival.h"

using namespace engine;

namespace {

// Each level's mode, by position from 1.
constexpr std::string_view LevelModeFile = "map/level_mode.json";
// An object whose "hard_mode" lists level numbers.
constexpr std::string_view HardLevelFile = "map/hardlevel.txt";

}  // namespace

LevelManager* LevelManager::getInstance() {
    if (!_instance) _instance = &lasting<LevelManager>();
    return _instance;
}

LevelManager::LevelManager() {
    LoadData();
    loadHardMode();
}

LevelManager::~LevelManager() {
    if (_instance == this) _instance = nullptr;
}

bool LevelManager::LoadData() {
    const auto text = files::read(LevelModeFile);
    if (!text) return false;
    const Json rows = Json::parse(*text);
    if (!rows.isArray()) {
        log::warning("get json data err!");
        return false;
    }
    // Row 0 is skipped: rows[1] becomes levelModes[0], the mode of level 1. A mode that does not
    // read as a number counts as 0.
    for (size_t i = 1; i < rows.size(); ++i)
        levelModes.push_back(static_cast<LevelMode>(rows[i][1].toInt().value_or(0)));
    levelCount = modeCount = levelModes.count();
    return true;
}

void LevelManager::loadHardMode() {
    const Json list = Json::parse(files::read(HardLevelFile).value_or(""));
    parseHardMode(list["hard_mode"].toString().value_or(""));
}

void LevelManager::parseHardMode(std::string_view items) {
    for (const auto& item : readItems(items)) {
        // Level 1 sets bit 0 and level 2000 sets bit 1999. Numbers outside that range are ignored,
        // since bitset::set would throw on them.
        if (item[0] >= 1 && item[0] <= static_cast<int>(hardLevels.size())) hardLevels.set(item[0] - 1);
    }
}

std::optional<LevelMode> LevelManager::getLevelMode(int number) const {
    if (number < 1 || number > modeCount) return std::nullopt;
    return levelModes[number - 1];
}

bool LevelManager::setCurrentLevel(int number, bool force) {
    forceLoad = force;
    const bool isEvent = DataChallenge::isInChallengeMode || DataFestival::isInFestivalMode;
    // Replaying the same file outside an event needs neither the disk nor the catalogue check.
    // During an event the level is loaded afresh.
    if (currentLevel && !isEvent && currentLevel->file == Level::fileOf(number)) {
        // A copy, since a scene that is on its way out may still be playing the old one.
        currentLevel = std::make_shared<Level>(*currentLevel);
        currentLevel->reset();
        return true;
    }

    currentLevel = loadLevel(number, force);
    return currentLevel != nullptr;
}

bool LevelManager::gotoNextLevel() {
    // Without a current level the id is 0 and next is 1, so currentLevel has to be tested as well.
    const int next = getLevelId() + 1;
    return currentLevel && next <= getLevelCount() && setCurrentLevel(next, false);
}

std::unique_ptr<Level> LevelManager::getLevel(int index) const {
    return loadLevel(index + 1, forceLoad);
}

std::unique_ptr<Level> LevelManager::loadLevel(int number, bool force) const {
    if (!force && !getLevelMode(number)) return nullptr;
    auto level = std::make_unique<Level>();
    if (!level->init(number)) return nullptr;
    return level;
}
