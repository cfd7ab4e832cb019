// A prepared player on the world map, who works it by touch.
#pragma once

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "map/LayerMapV.h"
#include "play/dialogs/LayerTeach.h"
#include "tests/support/GameRun.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Samples.h"

// Each case in a process of its own starts from the files that the last one left.
inline void forgetSaves() {
    for (const auto& file : std::filesystem::directory_iterator(engine::files::writablePath()))
        std::filesystem::remove_all(file);
}

class MapVisit {
public:
    // With every level before `level` won, with one star, and the crops that come with them.
    explicit MapVisit(int level) { drive::winLevelsBefore(level); }
    // As the save left the player.
    MapVisit() = default;

    void enter(int outcome = MapReturnMode::None, int stars = 0) {
        uiData::winMapState = outcome;
        uiData::winStarNum = stars;
        engine::Director::get().replaceScene(LayerMapV::createScene());
        driver.runFrames(1);
    }

    void settle() { drive::runJourney(driver, 0); }

    void enterAndSettle(int outcome = MapReturnMode::None, int stars = 0) {
        enter(outcome, stars);
        settle();
    }

    void tap(std::string_view path) {
        driver.waitFor(path);
        driver.runFrames(60);
        driver.tap(driver.get(path));
    }

    // Its number, from 1.
    int offeredLevel() { return std::stoi(*drive::textOf(driver.waitFor("LayerLevelRequst/AtlasLabel_Lv"))); }

    drive::Driver driver;
};
