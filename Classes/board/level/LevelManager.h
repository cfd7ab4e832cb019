// The catalogue of levels, and the one that is current.
#pragma once

#include <bitset>
#include <memory>

#include "board/level/Level.h"

class LevelManager {
public:
    static LevelManager* getInstance();
    static inline LevelManager* _instance = nullptr;  // Until the first getInstance().

    LevelManager();
    ~LevelManager();

    // Loads a level by its number, from 1, in the present play mode. Unless forced, the number must be in the
    // catalogue. On failure no level is current.
    bool setCurrentLevel(int number, bool force = false);
    // Shared, so that a level outlives its turn as the current one for as long as its scene does.
    const std::shared_ptr<Level>& getCurrentLevel() const { return currentLevel; }
    int getLevelId() const { return currentLevel ? currentLevel->id : 0; }
    // The level after the current one, if the catalogue has it.
    bool gotoNextLevel();
    // A level of its own for the caller, by its index from 0; none beyond the catalogue unless the last
    // setCurrentLevel() was forced, and none that fails to load.
    std::unique_ptr<Level> getLevel(int index) const;

    int getLevelCount() const { return levelCount; }
    // For the map's badges; play takes the mode from the level's own file. Nothing beyond the catalogue.
    std::optional<LevelMode> getLevelMode(int number) const;
    // The hard levels are listed, but none is played or shown differently.
    bool isHardMode(int /*number*/) const { return false; }

    bool forceLoad = false;  // What the last setCurrentLevel() was given.

private:
    bool LoadData();
    void loadHardMode();
    void parseHardMode(std::string_view items);
    // Loaded afresh from its file; null when it cannot be.
    std::unique_ptr<Level> loadLevel(int number, bool force) const;

    int levelCount = 0;  // None without a catalogue.
    int modeCount = 0;   // The modes read, one a level.
    List<LevelMode> levelModes;
    std::shared_ptr<Level> currentLevel;
    std::bitset<2000> hardLevels;
};
