// The player's state, lasting and per run, with the rules for prices, items, levels and map pages. Engine thread only.
// Members start at a new player's values; the first call of Ins() reads the save over them.
//
// A "level" is an index from 0. One that does not exist has no stars and no markers, and cannot be changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bridge/RankPlayer.h"
#include "engine/base/Geometry.h"
#include "shell/player/Goods.h"
#include "shell/player/Marks.h"

class uiData {
public:
    static constexpr int kLevelSlots = 6000;
    static constexpr int kWorldLevelCount = 3641;
    static constexpr int kPageCount = 41;
    static constexpr int kMaxCrops = 500;
    static constexpr int kBoxTypeCount = 5;
    static constexpr int kBirdSuitCount = 8;
    static constexpr int kHousePropCount = 20;
    static constexpr int kAvatarCount = 9;
    static constexpr int kLocked = -1;  // in place of an item count
    static constexpr int kMaxItemCount = 99;
    static constexpr int kMostStars = 3;
    static constexpr std::array<int, 3> videosPerCoinOffer = {1, 2, 3};  // videos watched for each coin-shop reward

    static uiData& Ins();

    static void setMusic(bool on) { _musicOn = on; }
    static bool getMusic() { return _musicOn; }
    static void setSound(bool on) { _soundOn = on; }
    static bool getSound() { return _soundOn; }

    // The changes return false, and change nothing, when the player cannot pay. Coins that are shown flying to the
    // counter are credited through OwedCoins instead.
    static int getCoins() { return curCoin; }
    static bool addCoins(int n);
    static bool plusCoin(int n);
    static int getZuans() { return curZuan; }
    static bool addZuans(int n);

    static int getCostLevel(int level);
    static int getCostPower(int powerUp);
    static int getCostSkill(int skill);

    static bool checkSkillLock(int skill);
    static void unlockSkill(int skill);
    // Unlocks the item even when it then refuses to go below 0.
    static bool addSkillCount(int skill, int n);
    static bool SendPowerCount(int powerUp, int n);
    static void TurnSkillToPower(int skill, int n);
    static int TurnPowerIdToSkillId(int powerUp);
    static void addSkillUseCount(int skill, int n);
    static int getSkillUseCount(int skill);

    static int getLastOpenMapID();
    // The same, until winning the very last level opens one that does not exist.
    static int getLastPlayableMapID();
    // True when the level was locked until now.
    static bool unlockMap(int level);
    static bool checkMapIsLock(int level);
    static void setMapStar(int level, int stars);
    static int getMapStar(int level);
    static int getMapAllStars();

    static int getPageStartLevelID(int page);
    static int getPageLastLevelID(int page);
    static int getBigMapPageIndex(int level);
    // The level at this position of the page shown.
    static int getPageLevelID(int position);

    // Creates a marker; false when there is one already.
    static bool addMapControlData(int level, int kind, int value);
    // Changes a marker; false when there is none.
    static bool setMapControl(int level, int kind, int value);
    static bool checkMapControlUnlock(int level, int kind);
    static bool checkMapControlReady(int level, int kind);
    static bool checkMapControlComplete(int level, int kind);

    // Texts for digit atlases. 1500 above the limit is "1.5/", where "/" draws a K; the other gives "1.500".
    static std::string getDataNumK(int n, int limit);
    static std::string getDataNumKmake(int n);

    // Currencies and settings.
    static inline int curCoin = 9999;
    static inline int curZuan = 100;  // gems
    static inline bool _musicOn = true;
    static inline bool _soundOn = true;
    static inline int teachIndex = 0;  // the tutorial step reached
    static inline bool firstRate = false;
    static inline int privacyShowCount = 0;  // above 0 once consent is given
    static inline int Version = 10;
    static inline int timeBackGround = 0;  // seconds since the game last went to the background

    // Level progress.
    static inline std::array<int, kLevelSlots> mapInfo = {1};  // 0 locked, 1 or more open
    static inline std::array<int, kLevelSlots> mapStar = {};
    static inline std::array<int, kLevelSlots> mapOpenAni = {1};
    static std::array<std::array<int, MapControlKind::Count>, kLevelSlots> mapControl;  // each a Mark
    static const std::array<int, kPageCount> mapPageLevelCount;
    static inline int curMapID = 0;                  // the level being played, or last chosen
    static inline int curBigMapID = 0;               // the page shown
    static inline int innerPosX = 0, innerPosY = 0;  // the map's scroll offset, kept across scenes
    static inline int winCount = 0;

    // The result of the running level.
    static inline bool isLevelWin = true;
    static inline int winStarNum = 0;
    static inline int winCoinCollect = 0, winCoinCleared = 0, winCoinAll = 0;
    static inline bool winMapShowRequest = false;
    static inline int winMapState = MapReturnMode::None;
    static inline bool isWinTapContinue = false;
    static inline int curScore = 0;
    static inline int playCount = 0, playLevelCount = 0;
    static inline int easyLevelCount = 0;
    static inline int curCropLevelBgID = 0;

    // Items. A power-up's count mirrors that of its item.
    static std::array<int, SkillId::Count> skillsNum;
    static inline std::array<int, SkillId::Count> skillsUseCount = {};  // in the running level
    static std::array<int, PowerUpId::Count> powerUpsNum;
    static constexpr std::array<int, PowerUpId::Count> powerUpsSkillids = {0, 1, 2, 3, 4, 5};  // each a PowerUpId
    static inline std::array<bool, PowerUpId::Count> powerUseBox = {};  // chosen for the next level

    // Crops and the star box.
    static inline std::array<int, kMaxCrops> cropsInfo = {};  // 1 once unlocked
    static inline int curUnlockCropNum = 0;
    static inline int curBoxAtCropID = 1;
    static inline int curBoxType = 0;
    static inline int curBoxStarNum = 0, newBoxStarNum = 0;
    static constexpr int firstBoxCropID = 2;
    static constexpr std::array<int, kBoxTypeCount + 1> boxOpenStarNum = {0, 8, 32, 40, 48, 999};
    static constexpr std::array<int, kBoxTypeCount + 1> boxPickStarNum = {1, 1, 2, 4, 8, 8};

    // The bird house and the achievements.
    static inline int birdFeather = 45;
    static inline int birdID = 0;
    static inline std::array<int, 10> birdInfo = {};  // 1 once the suit is owned
    static inline int isShowHouse = 0;
    static inline int houseOpenIndex = 0;  // props bought
    static inline std::array<int, 30> houseInfo = {};
    static inline std::array<int, 20> achievementInfo = {};
    static inline std::array<int, 20> achievementLvs = {};

    // Gifts and rewarded videos.
    static constexpr std::array<int, 3> welcomegifts = {3, 1000, 1};  // free entries, coins, long lines
    static inline bool isFirtFreeAwardGo = false, isFirtFreeAwardReset = false;
    static inline std::array<int, 5> VideShowCount = {};  // by coin-shop offer
    static inline bool RewardResult = false;              // of the last video; the screen that asked polls the pair
    static inline int RewardVideID = -1;

    // The leaderboard profile.
    static inline int playerID = 0;  // 0 until the first registration
    static inline std::string PlayerName;
    static inline std::string PlayerCountry = "US";
    static inline int headID = 0;      // the avatar
    static inline int submitData = 0;  // the all-time score last committed
    static inline int submitNameState = 0;
    static inline bool ishasCommitPlayerName = true;
    static inline int theRst = 9999, theRstGlobal = 99, theRstLocal = 99;  // own rank: weekly, all-time, country
    static inline int highScore = 0, dayHighScore = 0;                     // of the weekly contest

    // The screen's shape, set at launch. Offsets are the design points beyond 720 x 1280.
    static inline bool mobile_NeedUpUI = false;     // tall
    static inline bool mobile_NeedRightUI = false;  // wide
    static inline int mobileOffX = 0, mobileOffY = 0, boardOffY = 0;
    static inline int mobile_Screen_Width = 720, mobile_Screen_Height = 1280;
    static constexpr engine::Vec2 scenterXY = {360, 640};  // where power-up effects start

    // Switches that the host may set: see RemoteConfig.
    static inline int prop_price = 1;
    static inline int inter_interval = 1, inter_start_level = 2;
    static inline int harvest_video_button = 1;
    static inline int level_fail_restart_easy = 0, long_line_free = 0, switch_free = 0, free_round = 0;
    static inline int add_moves = 0, ab_level_difficulty = 0, show_target_ani = 0;
    static inline bool show_new_elements = true;
    static inline bool quitGame = false, quitlevel = true;
    static inline bool inter_daily_reward = true, inter_box_reward = true, inter_turntable_reward = true;
    static inline bool inter_harvest_reward = true, inter_shop_exit = true, inter_setting_exit = true;
    static inline bool inter_golden_exit = true, inter_achievement_exit = true, inter_task_exit = true;

    // Limits on interstitials: so many a day, and the seconds between two for quitting a level.
    static inline int quitGameCount = 3;
    static inline int inter_harvest_reward_count_Max = 3, inter_shop_exit_count_Max = 3;
    static inline int inter_setting_exit_count_Max = 3, inter_golden_exit_count_Max = 3;
    static inline int inter_achievement_exit_count_Max = 3, inter_task_exit_count_Max = 3;
    static inline int quitleveltime = 30;

    const engine::Size playOrigin = {0, 0};  // its width is the play field's left edge
    std::vector<RankPlayer> rankPlayersWeekly, rankPlayersGlobal, rankPlayersLocal;

private:
    uiData();
};
