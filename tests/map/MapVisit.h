// A prepared player on the world map, who works it by touch.
#pragma once

#include "engine/scene/Director.h"
#include "map/LayerMapV.h"
#include "play/dialogs/LayerTeach.h"
#include "tests/support/GameRun.h"
#include "tools/drive/Journey.h"

class MapVisit {
public:
    // With every level before `level` won, with one star, and the crops that come with them.
    explicit MapVisit(int level) {
        uiData::teachIndex = TeachStep::Switch + 1;
        uiData::isShowHouse = 1;
        uiData::firstRate = true;
        for (int won = 0; won < level; ++won) {
            uiData::setMapStar(won, 1);
            uiData::unlockMap(won + 1);
        }
        uiData::curMapID = level;
        const int page = uiData::getBigMapPageIndex(level);
        const int position = level - uiData::getPageStartLevelID(page);
        const std::vector crops = page == 0 ? std::vector{2, 9, 27, 45, 63} : std::vector{18, 36, 54, 72};
        uiData::curUnlockCropNum = (page == 0 ? 0 : 1 + 5 * page) +
                                   static_cast<int>(std::ranges::upper_bound(crops, position) - crops.begin());
        uiData::cropsInfo.fill(0);
        std::fill_n(uiData::cropsInfo.begin(), uiData::curUnlockCropNum, 1);
    }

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
