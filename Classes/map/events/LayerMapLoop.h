// The festival map: a road of 450 levels, of which only the pages round the view are loaded. It always lies over a
// world map. While it is open, the levels that are started are the festival's.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "dialogs/Rewards.h"
#include "engine/ui/ScrollView.h"
#include "map/MapWidgets.h"
#include "shell/ui/LayerBase.h"

class LayerMapLoop : public LayerBase, public MapActions {
public:
    // The rules have been shown in this run of the game.
    static inline bool isShowInfo = false;

    // Levels on each page, a row of 16 pages for each season's art set. A season has 15 pages or 16.
    static constexpr int kArtSets = 5;
    static constexpr int kPagesPerRow = 16;
    static const std::array<int, size_t{kArtSets} * kPagesPerRow> mapPageLvs;
    // The height of each page, in points.
    static const std::array<int, 30> mapPageH;
    // A level button's five pictures in each season: open, at the cursor, locked, at the cursor with three stars, and
    // open with three stars.
    enum LevelPicture { OpenPicture, CursorPicture, LockedPicture, CursorAllStarsPicture, AllStarsPicture };
    static constexpr int kLevelPictures = 5;
    static const std::array<std::string_view, size_t{4} * kLevelPictures> Pic_Lv_CName;

    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;

    // Back to the world map. This removes the layer.
    void btBackLogic();
    // Its own dialogs ask only that.
    void leaveFestival() override { btBackLogic(); }

    // --- Kept for the festival's own use, though nothing in the game calls these; each shares the code of a step
    // that is called.

    // The return from a level, as the map handles it when it opens.
    void ControlLogicStep_1() { CheckShowWinState(); }
    // The rules, on the first visit of a run to a festival not yet begun. True when they opened.
    bool checkAndShowInfo();
    void ControlLogicStep_2() { ControlLogicStep_4(); }
    void ControlLogicStep_6() { ControlMoveCursor_2(); }
    void ControlLogicStep_10() { ControlLogicStep_12(); }
    // Prints the stars that the level just played has won beyond those it had, one after another, then opens its box.
    void ControlPrintStar_1();
    // A door opens as a gift box does, and the map scrolls on to the next level. No festival level has a door.
    bool checkIsDoorLv(int /*level*/) const { return false; }
    void ControlDoorOpen();
    void startDoorAction();
    void UnlockDoorAniEndCallback();

    // The page sums, for this season's art set.
    static int pageCount();
    static int getPageId(int level);
    static int getPageStartId(int page);
    static int getPageLvCount(int page);
    // Where the page starts, from the foot of the map.
    static float getMapPagePos(int page);
    // The height of the pages up to and with `lastPage`.
    static float getMapScrollH(int lastPage);
    // The page that reaches `distance` from the foot of the map; the last page beyond the map.
    static int getPageIdByDis(float distance);
    // Brings a loaded level into view.
    void modifyMapInnerPosY(int level);

private:
    // --- The visit (LayerMapLoop.cpp).

    // Leaving now would pass the gift by.
    bool acceptsButtons() const override { return !isBoxOpening_; }
    void ShowLayerInfo();
    void ShowLayerDayEnd();
    void ShowLayerRequest(int level);
    void menuLvItemsCallback(int level);
    void updateShowData();

    // After a level. Each step hands on to the next, by way of a delay or a dialog.
    void CheckShowWinState();
    void ControlLogicStep_4();
    void ControlGiftBoxOpen();
    void startGiftBoxAction();
    void UnlockGiftBoxAniEndCallback();
    void ShowLayerGiftReward();
    void CollectGiftEnd();
    void ControlMoveCursor_2();
    void modifyLvItemDataAndShow();
    void ControlLogicStep_8();
    void ControlLogicStep_12();

    // --- Pages and the cursor (FestivalPages.cpp).

    void LoadMapView(int level);
    void modifyLoadPage();
    void ReloadMapView(int middlePage);
    void LoadMapPage(int page);
    void loadMapPageBuilds(engine::Node& root, int firstLevel);
    void loadMapPageLevels(engine::Node& root, int firstLevel);
    void loadMapPageGiftboxs(engine::Node& root, int firstLevel);
    void unloadMapPage(int page);
    // Does nothing for a level whose page is not loaded.
    void showLevel(int level);
    // Of a loaded level, on the whole map.
    engine::Vec2 placeOf(int level) const;
    void moveCursorTo(int level);
    void moveCursorEffect(int from, int to, Callback then);

    engine::ScrollView* scrollView_ = nullptr;
    engine::Node* pageParent_ = nullptr;
    engine::Node* cursor_ = nullptr;
    std::map<int, engine::Node*> pages_;
    std::map<int, engine::Node*> levelNodes_;  // By level, like the boxes. Both go with their page.
    std::map<int, ObjMapItem> giftBoxes_;
    std::map<int, ObjMapItem> doors_;  // By level, as the boxes; no page has a door.
    bool wasDragged_ = false;

    bool isSequenceRunning_ = false;
    bool isBoxOpening_ = false;
    // The gift of the box that is opening, the player's from the moment it begins to open.
    GoodsPairs gift_;
    std::shared_ptr<OwedReward> giftDebt_;
    int playedLevel_ = 0;
    int nextLevel_ = 0;
};
