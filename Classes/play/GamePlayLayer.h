// One level's screen round the board: the cannon and its bubbles, boosters, combo goals, undo, the pots, the display,
// and the roads to the win and the loss. Each concern has a source file of its own, named beside its heading.
#pragma once

#include <array>
#include <memory>

#include "board/Board.h"
#include "board/Fox.h"
#include "bridge/RewardVideoId.h"
#include "engine/ui/Button.h"
#include "play/Cannon.h"
#include "play/PlayTypes.h"
#include "play/Pots.h"
#include "shell/ads/RewardVideoPoll.h"
#include "shell/animation/ObjToolAni.h"
#include "zelCore/NullClass.h"

namespace cc {
class Spine;
}

namespace engine {
class LoadingBar;
struct PhysicsContact;
}  // namespace engine

class ComboEffectLayer;
class HintLine;
class LabelEffectLayer;

class GamePlayLayer : public engine::Layer, public BoardListener {
public:
    // The layer of the running level, or null.
    static inline GamePlayLayer* _instance = nullptr;
    // kFreeSwitch once switching costs nothing for the rest of the level.
    static inline int ShowVideoSwitch = 0;
    static constexpr int kFreeSwitch = 100;
    static constexpr std::string_view kScreenFile = "Scene_ui_gamerun.csb";
    // Above the screen, for a pop-up of the level's own.
    static constexpr int kPopupZ = 10;
    static int getPopupZOrder() { return kPopupZ; }

    // Loads the pictures of the next level's screen, so that they are ready when it comes.
    static void preloadPictures();

    // --- Life cycle (GamePlayLayer.cpp).

    // Null when there is no level to play.
    static GamePlayLayer* createLayer();
    ~GamePlayLayer() override;
    // Plays LevelManager's current level. False when there is none.
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    // Posts `work`, which is dropped if this layer has gone by then.
    void defer(std::function<void()> work) override;

    Level& getLevel() const { return *level_; }
    Board& getBoard() const { return *board_; }
    Fox& getFox() override { return fox_; }
    // Holds the board and the cannon's bubbles. Its space is the world's.
    engine::Node& getStage() const override { return *stage_; }
    engine::Vec2 getCannonPos() const override { return cannon_.getBubbleWorldPos(); }

    void addScore(int points) override { level_->addScore(points); }
    // A turn has ended with no move left.
    void onGameFailed() override;
    void HideHeroPig_Fail();
    void DogWinHappy();
    void ChangePaoTopSkin(int skin) { cannon_.ChangePaoTopSkin(skin); }
    // The dog's moods.
    void DogFailLose() { cannon_.DogFailLose(); }
    void DogNormal() { cannon_.DogNormal(); }
    void DogShowGlasses() { cannon_.DogShowGlasses(); }

    // --- What the board tells (GamePlayLayer.cpp). Each plays the screen's part in it.

    void onFirstTurnReady() override;
    void onComboChanged(int comboCount, ComboChange change) override;
    void onLevelWon() override;
    void onBonusStep(BonusStep step) override;
    void onPowerUpArrived(int powerUp) override;
    void onMissedShot() override { tipsWithDraw(); }

    // --- The cannon's bubbles (PlayDecks.cpp).

    // Null for an empty place.
    const BubbleSprite* getCannonBubble() const { return cannonBubble_; }
    const BubbleSprite* getSpareBubble() const { return spareBubble_; }
    const List<BubbleSprite*>& getDecks() const { return decks_; }
    // Whether a valid aim, released now, would fire.
    bool canShoot() const;

    // More moves, each with a bubble in the decks. Undoing the turn takes them back.
    void grantMoves(int moves) override;
    void removeCannonBalls();

    // --- Falling bodies (PlayFalling.cpp).

    // `node` is a bubble or a fruit. Outside the field it is destroyed instead.
    void addBubbleOrFruit(engine::Node& node, engine::Vec2 position, float scale, PhysicsTag tag) override;

    // --- The display (PlayHud.cpp).

    engine::Vec2 getMoveStepPos() const override { return movesPos_; }
    void BtLogicPause();
    // The skip of the win's bonus time, leaving its button as it is.
    void BtSkipWinAni();
    // Gives the level up.
    void BtLogicEndGame() { ShowLoseFullAdPreAni(); }
    engine::Vec2 getSwitchButtonPos() const override { return button(SwitchButton).getWorldPosition(); }
    // In hundredths of a star.
    int getStarProgress() const;
    void targetInAction() override;
    void targetOutAction() override;

    // --- Boosters (PlayBoosters.cpp). These three are free.

    void BtLogicUseLongHitLine();
    void PowerupUseBtSwitch();
    void giveRemoteProp();
    BoosterType getBooster() const { return booster_; }

    // --- Combo goals (PlayCombos.cpp).

    // After every change of the board's comboGoalCount.
    void checkComboRewardLogic();
    // Boxes for `goal` turns, `lit` of them lit. A new goal, which lights none, is -1: its icons slide in.
    void refreshComboUI(int goal, int lit);

    // --- Undo (PlayUndo.cpp).

    // Shakes the undo button, after a shot that touched nothing of its colour.
    void tipsWithDraw();

    // --- Effects (PlayEffects.cpp). They go on the effect layer, at world positions.

    // "Board scale" is the size at which bubbles are drawn. `action` may be null.
    void addEffect(engine::Node& node, engine::Vec2 position, engine::Action* action, float delay,
                   bool boardScale) override;
    // Held until it is placed.
    void addEffect(engine::Node& node, engine::Vec2 position, float scale, engine::Action* action, float delay);
    // Stays until its action or its owner removes it.
    void addSpineEffect(ObjAni& node, engine::Vec2 position, engine::Action* action, float rotation,
                        bool boardScale) override;
    // Leaves when its animation ends; `then` may be empty.
    void addSpineEffect(engine::Vec2 position, ObjAni& node, std::function<void()> then = {},
                        float rotation = 0) override;
    void addSpineEffect(ObjAni& node, engine::Vec2 position, float rotation) {
        addSpineEffect(position, node, {}, rotation);
    }
    void addSpineEffect(engine::Vec2 position, cc::Spine& node, std::function<void()> then = {}, float rotation = 0);
    void removeWhenDone(ObjAni& node, std::function<void()> then = {}) override;
    void removeLater(engine::Node& node) override;
    // Once, at board scale. Without a clip, the whole file plays.
    void showAnimation(AniKind kind, engine::Vec2 position, std::string_view clip = {}, int variant = 0) override;
    void showParticles(std::string_view file, engine::Vec2 position, float delay = 0) override;

    void showLabelEffect(std::string_view word) override;
    void showCombo(int count);
    // Pays the coins at once, and shows their number.
    void ShowLabelAddCoinEffect(engine::Vec2 position, int coins) override;
    void setFever(FeverMode mode);

    // --- Bonus time (PlayBonusTime.cpp).

    void startBonusTime();
    void shootFruit();
    // Once the win's bonus time has been skipped: the next fruit loads at once.
    void shootFruitsLeft();

    // --- The tutorial (PlayTutorial.cpp).

    // Opens the level's own step, if it has one, ahead of the first shot.
    void addTeachShoot();
    // Only the cards that bring in a new bubble.
    void addTeachItems();
    // The step that a shot closes, on the first two levels.
    void closeTeachShoot();
    // The steps that the rainbow, the switch and the undo close.
    void closeTeachBtWild();
    void closeTeachBtExchange();
    void closeTeachBtUndo();

    // --- Aiming (PlayAiming.cpp).

    // Aims at the tutorial's finger. False when it points nowhere that could be shot at.
    bool showHintLineTeach(engine::Vec2 finger) { return showHintLine(finger); }
    // Each fires only its own booster, once it is armed.
    void shootBoosterRainbow(engine::Vec2 aim);
    void shootBoosterBorm(engine::Vec2 aim);

private:
    // "Button_N". The boosters' seven are in the order of their SkillIds.
    enum ButtonId {
        PauseButton,
        BuyMovesButton,
        SwitchButton,
        LongLineButton,
        RainbowButton,
        BombButton,
        MissileButton,
        UndoButton,
        GiveUpButton,
        ShopButton,
        SkipButton,
        kButtonCount,
    };
    enum StageZ { FeverZ = 0, LoadedZ = 3, BoardZ = 4, MarkerZ = 7, WordsZ = 9 };

    // What a booster's button shows of its cost.
    struct Badges {
        engine::Node* items;
        engine::Label* itemCount;
        engine::Node* coins;
        engine::Label* price;
        engine::Node* video;
    };

    struct ComboSlot {
        engine::Node* box;
        engine::Node* point;
        engine::Vec2 home;
    };

    struct GoodsIcon {
        engine::Node* node;
        engine::RefPtr<engine::Timeline> chooser;
        engine::Vec2 home;
    };

    // A bubble that a reward put into the decks.
    struct DeckAddRecord {
        BubbleKind kind;
        Shell shell;
        int fromEnd;
    };

    // Where the combo goals stand.
    struct withDrawCombo {
        int goalIndex;
        int count;
    };

    // What undo must know of a shot, beyond the board's snapshot.
    struct ShotRecord {
        BubbleKind kind;
        BoosterType booster;
        bool boosterWasReward;
        // Before the shot.
        int rescued;
        withDrawCombo combo;
        // What its turn brought.
        int grantedMoves = 0;
        int grantedRainbows = 0;
        List<int> reachedGoals;
    };

    static constexpr float kSpareScale = 0.6f;
    static constexpr float kSwingSeconds = 0.2f;
    // What each move left at a win is worth, in hundredths of a star.
    static constexpr int kStarsPerSpareMove = 22;

    // GamePlayLayer.cpp
    void loadFromCsb();
    void createLayers();
    void observeLevel();
    void onMovesChanged(int moves, bool refill, float labelScale);
    void onTargetChanged(int reached);
    void playLevelMusic() const;
    void pauseGame();
    void endGame();
    void ShowWinFullAdPreAni();
    void ShowLayerWinLogicDelay();
    void ShowLoseFullAdPreAni();
    void ShowLayerLose();

    // PlayAiming.cpp
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }
    bool aimAt(engine::Vec2 point);
    void stopAiming();
    void addNewHintLine();
    void ReloadLongHintLine();
    bool showHintLine(engine::Vec2 point);
    void hideHintLine();
    void recoveryPaoUp();
    void fire(engine::Vec2 aim);
    void shootBubble(engine::Vec2 aim);
    void shootBoosterMissile(float angle);
    void shootBoosterBubble(engine::Vec2 aim);

    // PlayDecks.cpp
    void initBubbleDecks();
    BubbleSprite& spawn(BubbleKind kind);
    void insertIntoDecks(BubbleSprite& bubble, int index, Shell shell = Shell::Ordinary);
    void addBubbleToDecks(int count);
    void ComboAddBubbleToDecks(Shell shell);
    void ComboDecBubbleFromDecks();
    void modifyDecksPos(bool animated);
    BubbleSprite& popUpDecksBubble();
    BubbleSprite& getDecksNewBubble();
    void addShellToBubble(BubbleSprite& bubble, Shell shell);
    void removeShellFromBubble(BubbleSprite& bubble);
    void createCannonBubbles();
    void loadCannonWithBubble();
    bool canSwitch() const;
    void switchCannonBubbles();
    void pushBackCannonBubbles();
    void pushbackToDecks();
    engine::TimedAction* halfTurn(float seconds, float degrees = 180) const;
    void swingIntoPlace(float seconds);
    void finishSwing();
    void standCannonBubbles();

    // PlayFalling.cpp
    bool isInField(engine::Vec2 point) const;
    bool onContactBegin(const engine::PhysicsContact& contact);
    void onContactBubble(BubbleSprite& bubble, engine::Node& pot);
    void onContactFruit(BubbleFruit& fruit, engine::Node& pot);
    // Something bounced off a pot's lid.
    static void onContactTop();
    void catchInPot(engine::Node& node, engine::Node& pot);
    void removeStrayBodies();

    // PlayHud.cpp
    engine::Button& button(ButtonId id) const { return *buttons_[id]; }
    // Where the stars of spare moves fly to.
    static engine::Vec2 starCorner();
    void loadUiRes();
    void parseBtItem(engine::Button& booster);
    // The buttons' handler: `sender` is one of the screen's buttons, which acts as it is lifted.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type);
    void showButtons(std::initializer_list<ButtonId> ids, bool visible);
    void showHeroPig();
    void showBoosterButtons();
    void updateShowUI();
    void updateBadges();
    void showFullStarProgress();
    void addMoveStepAlarm();
    void skipBonusTime();
    void ShowLayerShopCoin();

    // PlayBoosters.cpp
    bool payFor(int skill);
    bool payOrOfferVideo(int skill, RewardVideoId video);
    bool payOrOpenShop(int skill);
    void BtBuySkillByVideo(RewardVideoId video);
    void RewardVideoLogic();
    void ToBuySkillSuccess(int skill);
    void BtLogicBuyStep();
    void BtLogicSwitchBubble();
    void makeSwitchingFree();
    void BtUseLongHitLine();
    bool canArmBooster() const;
    void BtLogicRainBow();
    void BtLogicBorm();
    void BtLogicMissile();
    void prepareBooster(BoosterType type, bool isReward = false);
    void standBooster(BoosterType type, bool isReward);
    engine::Node& takeBooster();
    void discardBooster();

    // PlayCombos.cpp
    int currentGoal() const { return goals_[goalIndex_]; }
    engine::Vec2 getGoodsPos() const;
    void initComboUI();
    void slideGoodsIcons();
    void ComboRewardAction(int count);
    void grantComboRainbow();
    void ComboRewardActionUndo(int count);
    void AddComboCoinFlyEffect(int coins, engine::Vec2 from, engine::Vec2 to, bool pays);
    void AddComboStarFlyEffect(int hundredths, engine::Vec2 from, engine::Vec2 to);

    // PlayUndo.cpp
    void recordShot();
    void BtLogicUndo();
    void BtLogicUndo_Action();
    void cancelRainbow();
    void refundRainbow();
    void withdraw(const ShotRecord& shot);
    std::optional<IntVec2> restoreBoard();
    void restoreCannon(const ShotRecord& shot, std::optional<IntVec2> landedAt);
    void showWithdrawAction(engine::Node& loaded, const BubbleData& from);
    void showAddBubbleAction(BubbleSprite& bubble);

    // PlayBonusTime.cpp
    BubbleFruit* loadFruit(BubbleColor color, engine::Vec2 position, float scale);
    void CannonBallsToFruit();
    void prepareFruits();
    void fireFruit(float swingSeconds);
    void reloadFruit(float swingSeconds);

    // PlayTutorial.cpp
    bool isTutorialAt(int levelIndex, int step) const;
    void finishTeachStep(int step);
    void teachAfterShot();
    void teachRainbow();
    void updateTutorial();
    void hideUntaughtButtons();

    std::shared_ptr<cc::NullClass> alive_ = std::make_shared<cc::NullClass>();
    // The boosters' videos, and the entry video of the dialog that started this level.
    RewardVideoPoll::Asker videos_;
    std::shared_ptr<Level> level_;
    Board* board_ = nullptr;
    Cannon cannon_;
    Pots pots_;
    Fox fox_;
    int frames_ = 0;

    // The nodes below belong to the scene.
    engine::Node* root_ = nullptr;
    engine::Node* stage_ = nullptr;
    engine::Node* effectLayer_ = nullptr;
    LabelEffectLayer* words_ = nullptr;
    ComboEffectLayer* comboBanner_ = nullptr;
    engine::Node* feverOverlay_ = nullptr;
    engine::RefPtr<engine::Node> dialogPictures_;  // Never shown: holds the dialogs' sheets for the level's length.
    std::array<engine::Node*, 2> feverStars_{};

    // The display.
    std::array<engine::Button*, kButtonCount> buttons_{};
    std::vector<Badges> badges_;  // By SkillId.
    std::optional<ObjToolAni> buyAnimation_;
    std::optional<ObjToolAni> rainbowAnimation_;
    engine::Label* coinLabel_ = nullptr;
    engine::Label* targetLabel_ = nullptr;
    engine::Node* longLineMark_ = nullptr;
    ObjAni* targetIcon_ = nullptr;
    std::array<engine::LoadingBar*, 3> starBars_{};
    std::array<engine::Node*, 3> starIcons_{};
    engine::Vec2 coinPos_, starPos_, movesPos_;
    // In hundredths of a star.
    int shownProgress_ = 0;
    int earnedProgress_ = 0;  // From combo goals and spare moves. Coins add a share of their own.

    // Aiming.
    std::array<HintLine*, kColorCount> hintLines_{};
    HintLine* shownHintLine_ = nullptr;
    engine::Node* landingMarker_ = nullptr;
    bool hasLongLine_ = false;
    bool isAiming_ = false;
    engine::Vec2 aimPoint_;    // Where the finger is, while it aims.
    bool fingerAims_ = false;  // The tutorial's finger, until the player takes over.

    // The bubbles to come: the cannon's, the spare, and then the decks from the front.
    BubbleSprite* cannonBubble_ = nullptr;
    BubbleSprite* spareBubble_ = nullptr;
    List<BubbleSprite*> decks_;
    List<DeckAddRecord> deckAdditions_;
    List<engine::Vec2> vecDesksBornXY;  // The decks' slots.
    engine::Node* decksNode_ = nullptr;
    engine::Vec2 sparePos_;
    bool isCannonReady_ = false;  // Nothing is swinging into place.

    // While a booster is armed it has the cannon's place, and the cannon's bubble waits as the spare.
    BoosterType booster_ = BoosterType::None;
    engine::Node* boosterNode_ = nullptr;
    bool boosterIsReward_ = false;
    bool showsFreeSwitch_ = false;

    List<int> goals_;
    int goalIndex_ = 0;
    std::vector<ComboSlot> comboSlots_;
    std::array<GoodsIcon, 2> goodsIcons_{};

    List<ShotRecord> shots_;
    BusyCount undoBusy_;     // An undo has only just begun: no touch, booster or further undo.
    BusyCount undoBlocked_;  // Something is in flight that an undo would have to take back.

    BubbleFruit* cannonFruit_ = nullptr;
    BubbleFruit* spareFruit_ = nullptr;
    float fruitAngle_ = 0;
    int fruitsFired_ = 0;
    int potsLit_ = 0;
};
