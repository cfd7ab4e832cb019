// The world map: one of its 41 pages at a time, the menu over it, and the sequence that follows a won level.
// It is the parent of nearly every map dialog. Each concern has a source file of its own, named beside its heading.
//
// A "position" is a level's place on the loaded page, from 0; a "level" is its index in the whole world.
#pragma once

#include <array>
#include <list>
#include <map>

#include "engine/net/Http.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "map/MapWidgets.h"
#include "shell/player/OwedProgress.h"
#include "shell/ui/LayerBase.h"

class LayerMapV : public LayerBase, public MapActions {
public:
    // While set, levels, pages and the menu take no taps.
    static inline bool isBusy = false;
    // Not 0 while a medal waits to be looked at.
    static inline int mapBtAchieveShowState = 0;
    // The invitation to the festival has been shown in this run of the game.
    static inline bool isHaveShowOnce = false;

    static engine::Scene* createScene();
    // With the festival map open over it.
    static engine::Scene* createFestivalScene();
    // Loads the pictures of the menu and of the page that the map opens on, so that they are ready when it comes.
    static void preloadPictures();

    bool init() override;
    void update(float dt) override;

    // --- What the map's dialogs ask of it, which every dialog that it opens is given.

    engine::Node* coinCounter() override { return coinLabel; }
    bool landAddTime() override {
        addFlyAccTime();
        return true;
    }
    void openCursorLevel() override { ShowLayerRequest(); }
    void openLevelRequest(int level) override { gotoLayerRequest(level); }
    void openShop() override { ShowLayerShop(); }
    void openFestival() override { ShowLayerFatherDay(); }
    void inviteToFestival() override { checkIsShowFestivalWelcomeback(); }
    void showHouseBird() override { modifyBtBirdHousePic(); }
    void festivalButtonBack() override { flyFestivalButtonBack(); }
    void hideFestivalButton() override { festivalButton->setVisible(false); }

    // The dialog before the cursor's level, or before the last open one should that be locked.
    void ShowLayerRequest();
    void gotoLayerRequest(int level);
    void ShowLayerShop();
    // Flies the add-time item to the harvest button.
    void addFlyAccTime();
    void addFlyAccTimeData();
    // Opens the festival map, at the furthest level reached.
    void ShowLayerFatherDay();
    // Invites the player to the festival, if that is due.
    bool checkIsShowFestivalWelcomeback();
    void flyFestivalButtonBack();
    // Puts the chosen bird on the house button.
    void modifyBtBirdHousePic();

    engine::AtlasLabel* coinLabel = nullptr;

    // --- The three boards, fetched as the map opens: this week's contest, all time, and all time in the country.
    // A good reply puts its rows in uiData in place of those there; a failed one leaves them.

    static void loadLeaderScore();
    static void loadLeaderScoreGlobal();
    static void loadLeaderScoreLocal();
    // What the replies do, as the rank list's do.
    static void LoadLeaderScoreCallback(const engine::HttpResponse& response);
    static void LoadLeaderScoreCallbackGlobal(const engine::HttpResponse& response);
    static void LoadLeaderScoreCallbackLocal(const engine::HttpResponse& response);

    // --- What the map keeps for its dialogs and its own steps, though nothing in the game calls it today. Each does
    // the work of a button or step that is called, through the same code.

    // Page queries, by position on the loaded page.
    bool checkIsAddTimeLv(int position) const;
    bool checkIsRewardLv(int position) const;
    bool checkIsNewsLv(int position) const;
    bool checkIsStarBoxLv(int position) const;
    bool checkIsLuckyDrawLv(int position) const;
    // The crop that unlocks at the position, unless it is unlocked already.
    std::optional<int> checkIsCropLv(int position) const;
    bool checkIsInStarBox(int position) const;
    // The level of the page's star box, or -1 when the page shows none.
    int getStarBoxMapID() const;
    // The background of the level scene for the level at the position.
    int getLevelBgCropID(int position) const;

    // The page buttons' work, without their busy check.
    void BtNextPageLogic();
    void BtPrePageLogic();
    // The cursor buttons' work: the map scrolls back to the cursor.
    void BtToRolePos();
    // The menu slides back in, or out of the way.
    void uiTouchMoveIn();
    void uiTouchMoveOut();

    // The next page, with the cursor on its first level, as after winning a page's last level.
    void autoLoadAndOpenNextPage();
    void ControlFlyAddTime_3() { addFlyAddTime(); }
    // What the sequence's add-time flight does as it lands.
    void addFlyAddTimeData();
    // The sequence after a won level, from its first step.
    void ControlLogicStep_1();
    // Sends the all-time score, and keeps it for the save.
    void checkAndCommitScoreGlobal();
    static void commitScoreGlobal(int score);
    // For this week's contest, as the level-complete dialog sends it.
    static void commitScore(int score);

    void ShowLayerSet();
    void ShowLayerRankList();
    void ShowLayerTop();
    void ShowLayerBuyPower(int powerUp);
    // The mission's gift once it is done, else its board. With `thenFinish`, closing it ends the sequence.
    void ShowLayerMission(bool thenFinish);
    void ShowLayerBoxCropMaster();
    void BtBoxLogic() { ShowLayerBoxstar(); }
    void ShowLayerFestivalWelcomeback();
    // The pre-level dialog of a level, with the map scrolled to the cursor.
    void ShowWinLayerRequest(int level);
    void ShowLayerWelcomeBack();
    void ShowExitGame();
    // After a long break, the present; true when it opened.
    bool checkIsShowWelcomebackGift();
    static int getCompleteTasksCount();
    // Something in the bird house can be bought.
    static bool checkCanBuyHouseItem();
    void closeTeachBtHouse();
    void closeTeachBtHarvest();
    void addTeachHarvestCollect();
    void closeTeachHarvestCollect();
    // What a harvest brought, `factor` times over: the whole, then each crop's coins, one line after another.
    void addHarvestNamesShow(int factor);
    // A crop's name with its coins, unless there are none. `index` -1 names the whole harvest.
    void ShowLabelAddHarvestCoinEffect(engine::Vec2 position, int index, int amount);

private:
    // "Button_N".
    enum MenuButton {
        ShopButton,
        SettingsButton,
        ChallengeButton,
        TaskButton,
        HarvestButton,
        CursorAboveButton,
        CursorBelowButton,
        HouseButton,
        AchieveButton,
        WeeklyButton,
        RankButton,
        FestivalButton,
        kMenuButtonCount,
    };
    static const std::array<void (LayerMapV::*)(), kMenuButtonCount> kMenuActions;
    enum PanelZ { StarBoxZ = 2, CursorLevelZ = 4, CupsZ = 6, NewsZ = 7, CursorZ = 8 };

    static constexpr int kAddTimeTag = 2001;
    static constexpr int kScrollTag = 3000;
    static constexpr std::string_view kMenuFile = "Scene_ui_map.csb";

    // A reward cup or a news item.
    struct Marker {
        int level;
        engine::Node* node;
    };

    // All that goes with the loaded page. Its nodes belong to pageRoot.
    struct Page {
        engine::Node* pageRoot = nullptr;
        engine::ScrollView* scrollView = nullptr;
        engine::Node* innerContainer = nullptr;  // The scroll view's.
        engine::Node* levelPanel = nullptr;
        engine::Button* nextPageButton = nullptr;
        engine::Button* prevPageButton = nullptr;
        int lastOpenAtLoad = 0;  // The last level open as the page loaded, which brings its buildings and crops.
        int cursorAtLoad = 0;
        std::vector<engine::Node*> levelNodes;  // By position, like the next two.
        std::vector<engine::Button*> levelButtons;
        std::vector<int> levelBands;
        engine::Node* cursorNode = nullptr;
        engine::Button* roleButton = nullptr;  // The cursor's own.
        engine::Node* boxPressHolder = nullptr;
        ObjBoxPress* boxPress = nullptr;

        int cropStartId = 0;
        std::vector<int> cropLevels;  // The position at which each of the page's crops unlocks.
        std::vector<int> addTimeLevels;
        std::map<int, std::list<ObjMapCrop>> cropPictures;  // By crop, like the boxes.
        std::map<int, ObjMapBox> starBoxes;
        const ObjMapBox* curStarBox = nullptr;
        engine::Node* starBoxNode = nullptr;
        engine::Button* starBoxButton = nullptr;
        engine::Node* starBoxStarNode = nullptr;
        engine::AtlasLabel* starBoxStarLabel = nullptr;
        std::map<int, ObjMapLucky> luckyMarkers;  // By level.
        std::vector<Marker> rewardCupLevels;
        std::vector<Marker> newsLevels;
        std::optional<ObjMapDragon> dragon;
        engine::Button* dragonButton = nullptr;
        engine::LoadingBar* dragonBar = nullptr;
        engine::Node* dragonCoinNode = nullptr;
    };

    // --- The visit, and the menu (LayerMapV.cpp).

    void greet();
    bool DelayShowLayerRequestFirst();
    void ShowLayerRequestFirst();
    void onKeyReleased(engine::Key key);
    void loadMenu();
    // What a menu button does as the finger lifts, unless the map is busy.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;
    void findMenuParts();
    bool acceptsButtons() const override { return !isBusy; }
    void showUnlockedButtons(int level);
    void updateShowData();
    void updataBtUpDown();
    void updateTaskButton();
    void ShowLayerTaskDaily();
    void ShowLayerAchieve();
    // The level of the next medal, on the achievements button.
    void showNextMedalLevel();
    void updateEventButtons();
    void ShowLayerChallenge();
    void tapFestivalButton();
    void updateHarvestButton();
    void ShowLayerHarvest();
    engine::Vec2 harvestButtonPos() const;
    bool addTeachBtHarvest(int level);
    void updateHouseButton();
    void ShowLayerHouse();
    bool addTeachBtHouse();

    // --- Loading a page (MapPageLoading.cpp).

    static int homeLevel();
    // Lets go of the page that was loaded.
    void clearPageData();
    void loadScrollMap(int page, bool cursorToEnd);
    static std::string pageFile(int page);
    void loadBoxsEditData();
    void loadCropsEditData();
    void loadMapBuilds();
    void loadMapCrops();
    void loadLevelItems();
    void loadLevelItem(int position);
    void addLvItemTimePic(engine::Button& item, int position);
    void addLvItemModePic(engine::Button& item, int position);
    void loadMapZhuanpan();
    void loadMapDragon();
    void loadRewardLvEditData();
    void loadMapItemNews();
    std::vector<Marker> loadMarkers(engine::Node& group, int kind, int zOrder);
    void showLevelItem(int position);
    void addLvItemStarBoxBt();
    void openNextStarBoxShow(bool reset);
    void showStarBoxTier();
    void modifyUnlockCropsShow(ObjMapCrop::Mode mode);
    // Both of these.
    void modifyMarkersShow(int openLevel);
    void modifyRewardCupShow();
    void modifyNewsShow(int openLevel);

    // --- The cursor, scrolling, paging and the dragon (MapCursor.cpp).

    int levelCount() const { return static_cast<int>(page_->levelNodes.size()); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void menuLevelsCallback(engine::Widget& level, engine::TouchEvent event);
    void BtLevelItemLogic(int position);
    void turnToPage(int page);
    void moveCursorEffect(int from, int to, Callback then);
    void moveCursorEffectDown(int from, int to);
    void modifyMapInnerPosY(const engine::Node& level);
    void moveMapToCursor(int position);
    void openLevelDialog(int position);
    void updateDragon(float dt);
    void menuNextCallback() { BtNextPageLogic(); }
    void menuPreCallback() { BtPrePageLogic(); }
    // The cursor's own button only gives way under the finger.
    void menuRoleCallback(engine::Widget& role, engine::TouchEvent event);
    void menuBoxStarCallback() { ShowLayerBoxstar(); }
    void menuDragonCallback();
    void DragonSpitCoin();

    // --- After a level (PostWinSequence.cpp). Each step hands on to the next, by way of a delay or a dialog.

    bool CheckShowWinState();
    void oweWhatTheLevelWon();
    void oweTheRoadOn();
    void oweWhatWaitsAhead();
    bool takeUpWhatWasLeft();
    bool feedsStarBox() const;
    bool isBoxDue() const;
    bool isWheelDue() const;
    void ControlPrintStar_1();
    void PrintStar(int star);
    void modifyStarDataAndShow(int level, int stars);
    void ControlLogicStep_2(int newStars);
    bool ControlFlyStar(int count);
    void FlyStar();
    void modifyStarBoxDataAndShow();
    void ControlFlyStarEnd();
    void ShowLayerBoxpress();
    void pressBoxCallback() { ControlLogicStep_3(); }
    void ShowLayerBoxUpgradeOpen();
    void upgradeBoxCallback();
    void ControlLogicStep_3();
    void ShowLayerBoxstar();
    void ShowLayerBoxCompelet();
    void compeletBoxPickCallback();
    void compeletBoxReplayCallback();
    void ControlLogicStep_4();
    void ShowLayerCrop(int crop);
    void ControlLogicStep_6() { ControlMoveCursor_2(); }
    void ControlLuckyDraw();
    void moveCursorEffectToLuckyDraw(int from, int to, Callback then);
    void startLuckyDrawAction(int level);
    void ShowLayerLuckydraw();
    void LuckyDrawGetEndCallback() { ControlMoveCursor_2(); }
    void ControlMoveCursor_2();
    void modifyLvItemDataAndShow();
    static void startShowDailyTask();
    void modifyCropsShowAfterUnlockLevel();
    void ControlLogicStep_8();
    void ShowLayerReward(int position);
    bool addFlyAddTime();
    void AddAchievementFlyEffect(int level);
    void ControlLogicStep_10();
    void ControlLogicStep_12();
    std::unique_ptr<Page> page_;
    OwedProgress owed_;                           // What the sequence has decided and not yet shown.
    engine::RefPtr<engine::Node> picturesAhead_;  // Never shown: holds the sheets of a dialog that is due.
    int cursorPos = 0;
    int originPos = 0;  // Of the level that was just played.
    int nextPos = 0;    // Of the one after it, which may lie beyond the page.

    // The menu's buttons, with the labels and marks on them that every frame refreshes, found once. All belong to
    // rootNode.
    std::vector<engine::Vec2> menuButtonHomes;  // By MenuButton, where each stood at load.
    engine::Button* challengeButton = nullptr;
    engine::AtlasLabel* challengeLabel = nullptr;
    engine::Button* taskButton = nullptr;
    engine::AtlasLabel* taskLabel = nullptr;
    engine::LoadingBar* taskBar = nullptr;
    engine::Node* taskPoint = nullptr;
    engine::Button* harvestButton = nullptr;
    engine::Node* harvestNode = nullptr;
    engine::Node* rocketSprite = nullptr;
    engine::AtlasLabel* harvestTimeLabel = nullptr;
    engine::Button* cursorAboveButton = nullptr;
    engine::Button* cursorBelowButton = nullptr;
    engine::Button* houseButton = nullptr;
    engine::AtlasLabel* houseLabel = nullptr;
    engine::Node* housePoint = nullptr;
    engine::Button* achieveButton = nullptr;
    engine::Node* achievePoint = nullptr;
    engine::AtlasLabel* achieveLevelLabel = nullptr;
    engine::Button* weeklyButton = nullptr;
    engine::Node* weeklyPoint = nullptr;
    engine::AtlasLabel* weeklyRankLabel = nullptr;
    engine::AtlasLabel* weeklyDayLabel = nullptr;
    engine::AtlasLabel* weeklyHourLabel = nullptr;
    engine::Button* rankButton = nullptr;
    engine::Button* festivalButton = nullptr;
    engine::AtlasLabel* festivalDayLabel = nullptr;
    engine::AtlasLabel* festivalTimeLabel = nullptr;
    engine::Node* festivalNewPoint = nullptr;

    int frameCount = 0;
    int lastOpenAtInit = 0;
    float taskBarShown = 0;
    std::optional<ObjToolAni> harvestTimeline;
    int harvestAnimState = -1;  // Not shown yet; then 0 growing, 1 ripe.
    bool tapArmed = false;
    float tapStartY = 0;
    float mapTouchMoveDisY = 0;
    bool isMenuAway_ = false;
};
