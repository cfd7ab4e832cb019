// The play layer's life: building it, starting the level, and the roads to the win and the loss.
#include "play/GamePlayLayer.h"

#include <fmt/format.h>

#include "board/SpawnManager.h"
#include "board/level/LevelManager.h"
#include "bridge/HostBridge.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "play/EffectLayers.h"
#include "play/dialogs/LayerLevelLose.h"
#include "play/dialogs/LayerLevelWin.h"
#include "shell/ads/LayerAdLoading.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/DataFestival.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"
#include "zelCore/Particle.h"

using namespace engine;

namespace {

// How much of the world the node and all below it cover.
Size worldExtent(const Node& node) {
    // The limits start inside out, so the first box found replaces all four. If nothing below the
    // node has a size, left stays above right and the result is an empty Size.
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    const std::function<void(const Node&)> cover = [&](const Node& part) {
        // A node without a size only groups others. Its bare position must not stretch the box,
        // but its children are still visited.
        if (part.getContentSize() != Size{}) {
            const Rect box = part.getTransformToWorld().apply(Rect{{}, part.getContentSize()});
            left = std::min(left, box.left());
            right = std::max(right, box.right());
            bottom = std::min(bottom, box.bottom());
            top = std::max(top, box.top());
        }
        for (const auto& child : part.getChildren()) cover(*child);
    };
    cover(node);
    return left > right ? Size{} : Size{right - left, top - bottom};
}

constexpr int kBannerRefreshFrame = 360;
constexpr int kFewMoves = 5;

void refreshBanner() {
    HostBridge::closeBanner();
    HostBridge::showBanner();
}

// Sends the event twice: bare, and with the level's number.
void trackLevelEvent(std::string_view event, std::string_view what) {
    HostBridge::trackEvent(event);
    // curMapID counts from zero, the event from one: "start" with curMapID 4 sends
    // "start,start_level_5".
    HostBridge::trackEvent(event, fmt::format("{0},{0}_level_{1}", what, uiData::curMapID + 1));
}

// A festival's background goes before the map's. Otherwise curBigMapID of 1 or more takes file 3,
// and below that curCropLevelBgID counts from zero: 1 gives level_bg_2.csb.
std::string backgroundFile() {
    if (DataFestival::isInFestivalMode) return fmt::format("res/season_{}/level_bg.csb", DataFestival::seasonResID);
    return fmt::format("res/map_crops_0/level_bg_{}.csb", uiData::curBigMapID >= 1 ? 3 : uiData::curCropLevelBgID + 1);
}

bool isInterstitialDue() {
    // Widened before the sum, so that extreme settings cannot overflow an int. With
    // inter_start_level 5 and inter_interval 3, the levels numbered 5, 8, 11 are due: curMapID 7
    // gives 8 - 5 = 3, and 3 % 3 is 0. An interval of zero or less counts as 1, which also keeps
    // the remainder from dividing by zero.
    const int64_t sinceFirst = int64_t{uiData::curMapID} + 1 - uiData::inter_start_level;
    return uiData::Version != 0 && sinceFirst >= 0 && sinceFirst % std::max(uiData::inter_interval, 1) == 0;
}

void resetLevelResult() {
    uiData::isWinTapContinue = false;
    // Up to teachIndex 4 the result of the level before is left standing.
    if (uiData::teachIndex > 4) uiData::isLevelWin = false;
    uiData::skillsUseCount = {};
    uiData::winCoinCollect = uiData::winCoinCleared = uiData::winCoinAll = 0;
}

}  // namespace

GamePlayLayer::~GamePlayLayer() {
    // A newer layer may have put itself into _instance already, and must stay there. board_ is
    // null if init found no level.
    if (_instance == this) _instance = nullptr;
    if (board_) SpawnManager::getInstance()->reclaim(*board_);
}

// The order matters. Without a level it returns before _instance is touched. loadFromCsb provides
// the stage, the target icon and the cannon's label that createLayers, the board and observeLevel
// use, and hasLongLine_ is set before the hint line is made.
bool GamePlayLayer::init() {
    level_ = LevelManager::getInstance()->getCurrentLevel();
    if (!level_) return false;
    _instance = this;
    // The dialog that asked for it is gone by the time that it ends.
    videos_.takeOver(RewardVideoId::LevelEntry);

    HostBridge::trackEvent("level_start_all_over_today");
    resetLevelResult();
    trackLevelEvent("level_start_main", "start");
    playLevelMusic();

    loadFromCsb();
    // The lesson cards, the first of them on the level's second frame, and the end of the level share the win
    // dialog's sheets. Held from the start, they outlast the change of scene.
    dialogPictures_ = loadNode(LayerLevelWin::kFile);
    createLayers();
    initComboUI();

    board_ = create<Board>();
    stage_->addChild(board_, BoardZ);
    // The icon is measured once it hangs in the screen at its final scale, and the board has both
    // values before it builds the level.
    board_->targetIconPos = targetIcon_->getWorldPosition();
    board_->targetIconSize = worldExtent(*targetIcon_);
    board_->initWithLevel(*level_, *this);

    hasLongLine_ = level_->flags[0];
    addNewHintLine();
    observeLevel();
    updateShowUI();
    if (uiData::teachIndex >= 2) refreshBanner();
    // Asking has the host get a video ready.
    HostBridge::hasRewardAd();
    return true;
}

void GamePlayLayer::playLevelMusic() const {
    SoundManager::getInstance().playMusic(level_->mode == LevelMode::Fox ? MusicKind::FoxLevel : MusicKind::Level);
}

// The loaded nodes are dropped, as only the loading counts. backgroundFile goes by uiData and
// DataFestival as they stand at the call, so these must already describe the level to come.
void GamePlayLayer::preloadPictures() {
    loadNode(kScreenFile);
    loadNode(backgroundFile());
    loadNode(LayerLevelWin::kFile);
    BatteryTop::preloadPictures();
}

void GamePlayLayer::loadFromCsb() {
    // Has to come first: all the lookups below go through root_, which starts as null.
    loadUiRes();
    stage_ = &root_->require("Node_BS");

    Node& backdrop = root_->require("Node_bgImage");
    Node* background = loadNode(backgroundFile());
    backdrop.addChild(background);
    feverOverlay_ = create<ColorLayer>(kBlack, 0);
    feverOverlay_->setVisible(false);
    backdrop.addChild(feverOverlay_);
    for (size_t i = 0; i < feverStars_.size(); ++i) {
        feverStars_[i] = cc::Particle::create(fmt::format("particles/FeverEffect_Star{}.plist", i + 1));
        stage_->addChild(feverStars_[i], FeverZ);
    }

    // A level of an unknown mode is shown as a rescue.
    const bool isKnownMode = level_->mode >= LevelMode::Rescue && level_->mode <= LevelMode::BirdRescue;
    targetIcon_ = create<ObjAni>(AniKind::Target, static_cast<int>(isKnownMode ? level_->mode : LevelMode::Rescue));
    targetIcon_->setScale(0.6f);
    root_->require("Node_taget_pos").addChild(targetIcon_);
    targetOutAction();
    targetLabel_ = &targetIcon_->require<AtlasLabel>("AtlasLabel_num");
    targetLabel_->setString(fmt::format("0/{}", level_->targetCount));

    cannon_.init(*root_);
    cannon_.setBubbleCount(level_->remainMove);
    sparePos_ = root_->require("Node_pos_bubble2").getWorldPosition();
    // fox_ is a member on every level, but only a Fox level gives it a node here.
    if (level_->mode == LevelMode::Fox) fox_.init(root_->require("Node_Fox"));
    pots_.init(*root_);
}

void GamePlayLayer::createLayers() {
    Node& front = root_->require("Node_Layer_effect");
    // 6 and 8 order these two only against their siblings under Node_Layer_effect, with the combo
    // banner above the effects. The words hang on the stage and follow StageZ instead.
    front.addChild(effectLayer_ = create<Layer>(), 6);
    front.addChild(comboBanner_ = create<ComboEffectLayer>(), 8);
    stage_->addChild(words_ = create<LabelEffectLayer>(), WordsZ);

    landingMarker_ = create<ObjAni>(AniKind::PreviewHit);
    landingMarker_->setScale(Board::bubbleScale);
    landingMarker_->setVisible(false);
    stage_->addChild(landingMarker_, MarkerZ);
}

// The level may outlive this layer.
void GamePlayLayer::observeLevel() {
    // The handlers stay in the level with a bare `this`. alive_ dies with the layer, so a call
    // after that finds the weak pointer expired and does nothing. The label's scale is read now,
    // while it is at rest, because a later reading could catch it in the middle of a bounce.
    const std::weak_ptr alive = alive_;
    level_->onMoveChanged = [this, alive, scale = cannon_.getMovesLabel().getScale().x](int moves, bool refill) {
        if (!alive.expired()) onMovesChanged(moves, refill, scale);
    };
    level_->onTargetChanged = [this, alive](int reached) {
        if (!alive.expired()) onTargetChanged(reached);
    };
}

void GamePlayLayer::onMovesChanged(int moves, bool refill, float labelScale) {
    // The blink that starts at five goes on down to one.
    Label& label = cannon_.getMovesLabel();
    // Clears the blink or an unfinished bounce before the next action. Going from 5 to 4 meets
    // none of these branches, so the blink runs on; from 5 back to 6 it is stopped and the label
    // bounces; at 5 again a new blink replaces the old one, not joins it.
    if (moves == 0 || moves >= kFewMoves) {
        label.stopAllActions();
        label.setScale(labelScale);
    }
    if (moves == kFewMoves) {
        label.runAction(act::forever(act::blink(1, 1)));
    } else if (moves == 0 || moves > kFewMoves) {
        label.runAction(act::sequence(act::ease(Ease::BackOut, act::scaleTo(0.3f, 1.5f * labelScale * labelScale)),
                                      act::ease(Ease::BackOut, act::scaleTo(0.1f, labelScale))));
    }
    cannon_.setBubbleCount(moves);
    if (refill) createCannonBubbles();
}

void GamePlayLayer::onTargetChanged(int reached) {
    // Targets beyond the last one are not celebrated. An undo can take back a target that is still on its way.
    if (reached <= level_->targetCount) uiTools::playPaticeChildTo(*targetIcon_, "res/lizi_bubble/taskadd.plist");
    // The clamp keeps the display within the goal: with 10 targets, 12 reached reads "10/10" and
    // -1 reads "0/10".
    targetLabel_->setString(fmt::format("{}/{}", std::clamp(reached, 0, level_->targetCount), level_->targetCount));
}

GamePlayLayer* GamePlayLayer::createLayer() {
    return create<GamePlayLayer>();
}

// Touches, contacts and updates start only here, when the change of scene is over, so nothing can
// be shot on a screen that is still coming in.
void GamePlayLayer::onEnterTransitionDidFinish() {
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});
    if (PhysicsWorld* world = PhysicsWorld::of(*this)) {
        world->setContactHandler([this](const PhysicsContact& contact) { return onContactBegin(contact); });
    }

    // The turn state belongs to the Board class and not to one board, and pauseGame halts turns
    // the same way. It is therefore reset for each level.
    Board::resetTurnState();
    scheduleUpdate();
    isCannonReady_ = true;
    // The decks are filled before the cannon is loaded, and both are ready when the board starts
    // the level.
    initBubbleDecks();
    createCannonBubbles();
    board_->startLevel();
}

void GamePlayLayer::update(float) {
    // The board may pop, scroll or swing under a finger that keeps still.
    if (isAiming_) aimAt(aimPoint_);
    updateTutorial();
    // The equality lets this happen once, at the 360th update. If installDays is negative on that
    // frame, it is not tried again.
    if (++frames_ == kBannerRefreshFrame && uiDataTime::installDays >= 0) refreshBanner();
    // Aiming and the tutorial above go on during a pause of the game state; the end of the level,
    // the videos and the display below wait.
    if (GameState::_isPaused) return;

    // A won level counts as ended while its bonus time still runs, so endGame is held back until
    // that is over.
    if (GameState::_isEnded && !GameState::_isBonusTime) endGame();
    removeStrayBodies();
    RewardVideoLogic();
    updateShowUI();
}

void GamePlayLayer::defer(std::function<void()> work) {
    // The token is tested first, since isRunning() already needs a living layer. Work is also
    // dropped, not kept for later, if the layer exists but is not running.
    post([this, alive = std::weak_ptr(alive_), work = std::move(work)] {
        if (!alive.expired() && isRunning()) work();
    });
}

// --- What the board tells

void GamePlayLayer::onFirstTurnReady() {
    addTeachShoot();
    giveRemoteProp();
}

void GamePlayLayer::onComboChanged(int comboCount, ComboChange change) {
    switch (change) {
        case ComboChange::Advanced:
            checkComboRewardLogic();
            if (comboCount >= 2) showCombo(comboCount);
            break;
        // Returns at once, so that the tests below cannot switch the fever back on.
        case ComboChange::Broken: checkComboRewardLogic(); return setFever(FeverMode::Off);
        case ComboChange::TakenBack:
            if (comboCount < kFeverCombo) setFever(FeverMode::Off);
            break;
    }
    // Equality, not a minimum: the mode is set when the count lands on a threshold, and counts
    // past it leave it alone. Taking a combo back to exactly kFeverCombo sets the plain fever
    // again.
    if (comboCount == kFeverCombo) setFever(FeverMode::Fever);
    if (comboCount == kSuperFeverCombo) setFever(FeverMode::SuperFever);
}

void GamePlayLayer::onLevelWon() {
    HideHeroPig_Fail();
    DogWinHappy();
}

void GamePlayLayer::onBonusStep(BonusStep step) {
    switch (step) {
        case BonusStep::ClearCannon: return removeCannonBalls();
        case BonusStep::Announce: return showLabelEffect("bonestime");
        case BonusStep::LoadFruit: return startBonusTime();
        case BonusStep::FireFruit: return shootFruit();
    }
}

void GamePlayLayer::onPowerUpArrived(int powerUp) {
    switch (powerUp) {
        case PowerUpId::Switch: return PowerupUseBtSwitch();
        case PowerUpId::LongLine: return BtLogicUseLongHitLine();
        case PowerUpId::CannonTop1: return ChangePaoTopSkin(1);
        case PowerUpId::CannonTop2: return ChangePaoTopSkin(2);
        // Other power-ups need nothing from the screen.
        default: return;
    }
}

// --- The end of the level

void GamePlayLayer::onGameFailed() {
    // A bubble in the cannon or an armed booster can still be shot, so the level is not lost yet.
    // A visible give-up button means that the failure is already being shown.
    if (cannonBubble_ || boosterNode_ || button(GiveUpButton).isVisible()) return;
    showHeroPig();
    DogFailLose();
}

void GamePlayLayer::DogWinHappy() {
    button(SkipButton).setVisible(true);
    // Bubbles still swinging are brought to their places before they are turned into fruit.
    finishSwing();
    CannonBallsToFruit();
    prepareFruits();
    cannon_.DogWinHappy();
}

// Dialogs are children of this layer, and carry on.
void GamePlayLayer::pauseGame() {
    Board::pauseTurns();
    pause();
    // Pausing the layer does not reach its children, so the board needs a call of its own.
    board_->pause();
    SoundManager::getInstance().setMusicPause();
}

void GamePlayLayer::endGame() {
    // The loss pauses the game itself, because BtLogicEndGame enters there directly without
    // passing through here.
    if (!level_->isSuccess()) return ShowLoseFullAdPreAni();
    pauseGame();
    button(SkipButton).setVisible(false);
    HostBridge::trackEvent("level_end_all_over_today");
    uiData::isLevelWin = true;
    ShowWinFullAdPreAni();
}

// A prompt to rate the game takes the interstitial's place.
void GamePlayLayer::ShowWinFullAdPreAni() {
    // This win is not in curdayWinCount yet, hence the 1.
    const bool wanted = isInterstitialDue() && !LayerLevelWin::checkCanShowRate(uiDataTime::curdayWinCount + 1);
    LayerAdLoading::ShowAdLoading(*this, wanted, [this] { ShowLayerWinLogicDelay(); });
}

void GamePlayLayer::ShowLayerWinLogicDelay() {
    ++uiData::winCount;
    showFullStarProgress();
    // Progress is in hundredths and whole stars are cut off, not rounded: 299 gives 2 stars, and
    // anything from 300 up gives 3.
    uiData::winStarNum = std::clamp(getStarProgress() / 100, 0, 3);
    uiData::winCoinCleared += uiData::getCostLevel(uiData::curMapID);
    // Only winCoinCleared is paid here; winCoinCollect just joins the total. With 20 cleared, a
    // level worth 30 and 15 collected, 50 coins are paid and winCoinAll is 65.
    uiData::plusCoin(uiData::winCoinCleared);
    uiData::winCoinAll = uiData::winCoinCleared + uiData::winCoinCollect;
    openDialog<LayerLevelWin>(*this);
}

void GamePlayLayer::ShowLoseFullAdPreAni() {
    // Without the pause, a spider's board could still swing its way to a win behind the dialog.
    pauseGame();
    LayerAdLoading::ShowAdLoading(*this, isInterstitialDue(), [this] { ShowLayerLose(); });
}

void GamePlayLayer::ShowLayerLose() {
    HostBridge::trackEvent("level_end_all_over_today");
    trackLevelEvent("level_failed", "fail");
    showFullStarProgress();
    // A loss forfeits the cleared coins and leaves the collected ones in the total: 20 cleared and
    // 15 collected make a winCoinAll of 15. Nothing is paid here.
    uiData::winCoinCleared = 0;
    uiData::winCoinAll = uiData::winCoinCollect;
    openDialog<LayerLevelLose>(*this);
}
