/*
 * Builds the dialog before a level and then serves two streams: taps, which come in through
 * menuItemsCallback(), and frames, in which update() first pays for watched videos and then
 * repaints the counts. The stock, the chosen power-ups and the lesson step are kept in uiData, so
 * other code sees the changes at once. A start goes through start() and ShowGameRun(), which loads
 * the level, takes the entry and changes the scene. Lessons lie over the dialog as an overlay on
 * its parent and move on with the taps.
 */
#include "play/dialogs/LayerLevelRequst.h"

#include "board/level/LevelManager.h"
#include "bridge/HostBridge.h"
#include "dialogs/LayerRate.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "play/dialogs/LayerTeach.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/Tools.h"
#include "shell/ads/RewardVideoPoll.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/MusicHelper.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataChallenge.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/SceneChange.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kCloseButton = 0;
constexpr int kStartButton = 1;
constexpr int kFirstPowerUpButton = 2;
constexpr int kGiftButton = 5;
constexpr int kButtonCount = 6;

// One for each power-up that has a button.
constexpr std::string_view kVideoEvents[] = {"VideoBuyExchange", "VideoBuyLongline", "VideoBuyBomb"};
constexpr int kShownPowerUps = std::size(kVideoEvents);
constexpr int kPowerUpsPerVideo = 3;

constexpr int gUnitsIDs[] = {PowerUpId::CannonTop1, PowerUpId::CannonTop2};
constexpr int kFreeGiftLevel = 7;  // Before it the box stays shut, and after it it costs a video.

constexpr int kLongLineLesson = 1;
constexpr int kSwitchLesson = 4;
constexpr int kLessonLongLines = 9;
constexpr int kLessonSwitches = 3;

constexpr int kFirstRatedLevel = 6;
constexpr int kWinsBeforeRating = 2;
constexpr int kMostRatePrompts = 3;

// Clears the old choice and then picks one power-up at most: the long line if there is one in
// stock, otherwise the switch. With no long line and 2 switches the switch is chosen, and with
// neither nothing is.
void preselectPowerUp() {
    uiData::powerUseBox = {};
    for (const int slot : {PowerUpId::LongLine, PowerUpId::Switch}) {
        if (uiData::powerUpsNum[slot] < 1) continue;
        uiData::powerUseBox[slot] = true;
        return;
    }
}

void grantPowerUp(int slot, int count) {
    uiData::SendPowerCount(slot, count);
    uiData::powerUseBox[slot] = true;
    // Asks for a repaint of the buttons. For a video this comes in the same frame, since update()
    // calls updateShowData() right after RewardVideoLogic().
    LayerLevelRequst::isBuySuccess = true;
}

}  // namespace

LayerLevelRequst* LayerLevelRequst::create(int level) {
    return engine::create<LayerLevelRequst>(level);
}

bool LayerLevelRequst::init() {
    if (!LayerBase::init()) return false;
    isBuySuccess = false;
    isFreeRound_ = uiData::free_round == 1;
    // Has to come before showHint() and modifyBtPic(), which read the choice. It also runs before
    // the lesson's gift, so power-ups that are given just now are not preselected.
    preselectPowerUp();
    giveTutorialPowerUps();

    LoadRootFile(kFile);
    rootNode->shift(spare::halfHeight());
    bindButtonsToHandler(*rootNode, kButtonCount);

    showNumber(*rootNode, "AtlasLabel_Lv", level_ + 1);
    showFirst(*rootNode, "Sprite_Star_", storedStars(level_));
    // Sets hint_, which showGiftBox() uses next and may move to the box.
    showHint();
    showGiftBox();
    showEntry();
    modifyBtPic();
    updateShowData();
    scheduleUpdate();

    uiTools::uiOpenEffect(*rootNode, [this] {
        // Until the opening effect has ended, acceptsButtons() turns taps away if a lesson step is
        // due. From here on they count, and the lesson opens in the same call.
        hasComeIn_ = true;
        addTeachPower();
    });
    playSound(SoundEffect::DialogOpen);
    ShowLayerRate();
    return true;
}

// --- The look

// After a loss, a finger suggests the long line.
void LayerLevelRequst::showHint() {
    hint_ = &rootNode->require("ProjectNode_click");
    uiTools::playTimeLineAni(*hint_, "Node_Click.csb", true);
    // If the long line is already chosen there is nothing to suggest, even after a loss.
    hint_->setVisible(!uiData::isLevelWin && !uiData::powerUseBox[PowerUpId::LongLine]);
}

void LayerLevelRequst::showGiftBox() {
    Button& box = button(kGiftButton);
    // The index counts from 0, so index 7 is the level that the dialog labels 8. There the box is
    // free and gets the finger; from index 8 on it carries the video sign.
    const bool canOpen = level_ >= kFreeGiftLevel;
    box.setTouchEnabled(canOpen);
    box.require("Node_gift_video").setVisible(level_ > kFreeGiftLevel);
    giftTimeline_ = &uiTools::playTimeLineAni(box.require("ProjectNode_box"), "Node_box_gift_start.csb", true);
    giftTimeline_->play(canOpen ? "animation1" : "animation0", true);
    if (level_ == kFreeGiftLevel) {
        hint_->setVisible(true);
        uiTools::movePositionTo(*hint_, box);
    }
}

void LayerLevelRequst::showEntry() {
    const int tickets = uiData::skillsNum[SkillId::FreeEntry];
    const int price = uiData::getCostLevel(level_ + 1);
    rootNode->require<AtlasLabel>("AtlasLabel_left").setString(fmt::format(".{}", std::max(tickets, 0)));
    rootNode->require<AtlasLabel>("AtlasLabel_cost").setString(uiData::getDataNumK(price, 1000));

    const bool shown = !isFreeRound_;
    // One of three signs is shown: the count for two tickets or more, the free sign for exactly
    // one, and the price for none. A free round hides all of them.
    rootNode->require("Sprite_left").setVisible(shown && tickets > 1);
    rootNode->require("Sprite_Free").setVisible(shown && tickets == 1);
    rootNode->require("Sprite_coast").setVisible(shown && tickets < 1);
    // The video sign joins the price when the coins fall short: with 400 coins and a price of 500
    // it shows, with 500 it does not.
    button(kStartButton).require("Sprite_Ad_Video").setVisible(shown && tickets < 1 && uiData::getCoins() < price);
}

void LayerLevelRequst::updateShowData() {
    // Reads the flag and clears it in one go, so that one change leads to one repaint and not to
    // one in every frame.
    if (std::exchange(isBuySuccess, false)) modifyBtPic();
    for (int slot = 0; slot < kShownPowerUps; ++slot) {
        Button& powerUp = button(kFirstPowerUpButton + slot);
        const int count = uiData::powerUpsNum[slot];
        // A count below 0 means locked. 0 means unlocked but used up, which shows the plus sign
        // beside the number.
        powerUp.require("Image_lock").setVisible(count < 0);
        powerUp.require("Image_num").setVisible(count >= 0);
        showNumber(powerUp, "AtlasLabel_num", std::max(count, 0));
        powerUp.require("Image_add").setVisible(count == 0);
        powerUp.require("Image_select").setVisible(uiData::powerUseBox[slot]);
    }
}

void LayerLevelRequst::reloadSkillPic(Sprite& sprite, int skill) {
    sprite.setPicture(fmt::format("res/ui_skill/pic_skill_{}.png", skill));
}

void LayerLevelRequst::modifyBtPic() {
    constexpr std::string_view kChosen = "res/ui_startgame/btboxblue.png";
    constexpr std::string_view kUnchosen = "res/ui_startgame/btboxgreen.png";
    for (int slot = 0; slot < kShownPowerUps; ++slot) {
        const bool chosen = uiData::powerUseBox[slot];
        button(kFirstPowerUpButton + slot).setNormalPicture(chosen ? kChosen : kUnchosen);
        // The pressed look is that of the opposite state, so a press already shows what the tap
        // will lead to.
        button(kFirstPowerUpButton + slot).setPressedPicture(chosen ? kUnchosen : kChosen);
    }
}

// --- The buttons

void LayerLevelRequst::menuItemsCallback(Ref* sender, TouchEvent type) {
    const int number = liftedButton(sender, type);
    if (number == kCloseButton) {
        leave();
    } else if (number == kStartButton) {
        start();
    } else if (number >= kFirstPowerUpButton && number < kFirstPowerUpButton + kShownPowerUps) {
        togglePowerUp(number - kFirstPowerUpButton);
    } else if (number == kGiftButton) {
        tapGiftBox();
    }
}

void LayerLevelRequst::menuCloseCallback(Ref* /*sender*/, TouchEvent type) {
    if (type == TouchEvent::Ended) closeWithExitEffect();
}

void LayerLevelRequst::leave() {
    uiData::curMapID = level_;
    uiRms::writeRMS();
    closeWithExitEffect();
}

void LayerLevelRequst::start() {
    // Must come before the scene changes, while the overlay can still be found on the parent. The
    // step moves on only if it is one of these two.
    finishTeachStep({TeachStep::StartWithLongLine, TeachStep::StartWithSwitch});
    ShowGameRun();
}

void LayerLevelRequst::ShowGameRun() {
    uiData::curMapID = level_;
    // The level is loaded before anything is paid, so a failure costs neither a ticket nor coins.
    // The manager counts levels from 1.
    if (!LevelManager::getInstance()->setCurrentLevel(level_ + 1)) {
        log::error("level {} cannot be loaded", level_ + 1);
        leave();
        return;
    }
    payEntry();
    MusicHelper::shared().stopMusic();
    ++uiData::playCount;
    ++uiData::playLevelCount;
    SceneChange::gotoScene(SceneId::Level);
    // Written last, so that the save holds the payment and both raised play counts.
    uiRms::writeRMS();
}

// Nobody is turned away: a player who cannot pay is offered a video, and plays all the same. A free round shows
// neither tickets nor a price, and takes neither.
void LayerLevelRequst::payEntry() const {
    // The order decides what is spent: a free round ends it before a ticket is touched, a ticket
    // before the coins, and the video is asked for only when the coins are refused.
    if (isFreeRound_ || useItem(SkillId::FreeEntry, "use_free_round")) return;
    if (uiData::plusCoin(-uiData::getCostLevel(level_ + 1))) return;
    HostBridge::trackEvent("VideoBuyLevel");
    BtBuyLevelByVideo();
}

// Without a video the player is not told: the level starts all the same.
void LayerLevelRequst::BtBuyLevelByVideo() {
    // The level's play layer is paid for it.
    RewardVideoPoll::requestHandedOn(RewardVideoId::LevelEntry);
}

void LayerLevelRequst::togglePowerUp(int slot) {
    hint_->setVisible(false);
    // The bombs belong to no lesson, so choosing them neither ends a step nor opens one.
    if (slot != PowerUpId::ThreeBombs) {
        finishTeachStep({TeachStep::ChooseLongLine, TeachStep::ChooseSwitch});
        // If ending the choice has made the start step due, its overlay opens now. This stands
        // before the toggle below because opening a choice step clears the chosen power-ups.
        addTeachPower();
    }
    // Stock is switched on or off, an empty slot offers a video, and a locked one, below 0, does
    // nothing.
    if (uiData::powerUpsNum[slot] > 0) {
        uiData::powerUseBox[slot] = !uiData::powerUseBox[slot];
        modifyBtPic();
    } else if (uiData::powerUpsNum[slot] == 0) {
        BtBuyPowerByVideo(slot);
    }
}

void LayerLevelRequst::RewardVideoLogic() {
    for (int slot = 0; slot < kShownPowerUps; ++slot) {
        // The video numbers follow the slots, so slot 2 is PreLevelSwitch + 2. BtBuyPowerByVideo()
        // asks with the same sum, and the two must stay in step.
        if (takeVideo(RewardVideoId::PreLevelSwitch + slot)) grantPowerUp(slot, kPowerUpsPerVideo);
    }
    if (takeVideo(RewardVideoId::StartGift)) getRandGiftId();
}

void LayerLevelRequst::BtBuyPowerByVideo(int slot) {
    requestVideo(RewardVideoId::PreLevelSwitch + slot, kVideoEvents[slot]);
}

void LayerLevelRequst::tapGiftBox() {
    hint_->setVisible(false);
    if (level_ == kFreeGiftLevel) {
        getRandGiftId();
    } else {
        BtBuyBoxGiftByVideo();
    }
}

void LayerLevelRequst::BtBuyBoxGiftByVideo() {
    // Once the request is accepted the box takes no more taps, so a second one cannot ask for
    // another gift.
    if (requestVideo(RewardVideoId::StartGift, "VideoBuyPao")) button(kGiftButton).setTouchEnabled(false);
}

void LayerLevelRequst::getRandGiftId() {
    const int slot = gUnitsIDs[Tools::getRandomInt(std::size(gUnitsIDs))];
    grantPowerUp(slot, 1);

    Button& box = button(kGiftButton);
    // The free gift comes here without a video, so the box has to be shut here too. Otherwise more
    // taps would give more gifts.
    box.setTouchEnabled(false);
    box.require("Node_gift_video").setVisible(false);
    // The pictures are numbered by skill, not by power-up slot, hence the conversion.
    reloadSkillPic(box.require<Sprite>("Sprite_Skill"), uiData::TurnPowerIdToSkillId(slot));
    giftTimeline_->play("animation2", false);
    giftTimeline_->setLastFrameCallback([this] {
        // Taken off before the looping clip starts, so that the end of a loop does not start it
        // over.
        giftTimeline_->setLastFrameCallback(nullptr);
        giftTimeline_->play("animation3", true);
    });
}

// --- The tutorial

void LayerLevelRequst::giveTutorialPowerUps() const {
    // The switches depend on the stock alone. The long lines below also need a lesson that is not
    // yet past its start step, and are not given again once 9 are in stock.
    if (level_ == kSwitchLesson && uiData::powerUpsNum[PowerUpId::Switch] <= 0) {
        uiData::SendPowerCount(PowerUpId::Switch, kLessonSwitches);
    }
    if (level_ == kLongLineLesson && uiData::teachIndex <= TeachStep::StartWithLongLine &&
        uiData::powerUpsNum[PowerUpId::LongLine] < kLessonLongLines) {
        uiData::SendPowerCount(PowerUpId::LongLine, kLessonLongLines);
    }
}

// Gives the current step only on the level that teaches it: index 1 for the long line, index 4 for
// the switch. On other levels, and in a challenge, the result is empty even if the lesson is
// unfinished.
std::optional<int> LayerLevelRequst::dueTeachStep() const {
    if (DataChallenge::isInChallengeMode) return std::nullopt;
    const int step = uiData::teachIndex;
    const bool isDue =
        (level_ == kLongLineLesson && (step == TeachStep::ChooseLongLine || step == TeachStep::StartWithLongLine)) ||
        (level_ == kSwitchLesson && (step == TeachStep::ChooseSwitch || step == TeachStep::StartWithSwitch));
    return isDue ? std::optional(step) : std::nullopt;
}

void LayerLevelRequst::addTeachPower() {
    const std::optional<int> step = dueTeachStep();
    if (!step || !LayerTeach::open(*getParent(), *step)) return;
    hint_->setVisible(false);
    if (step == TeachStep::ChooseLongLine || step == TeachStep::ChooseSwitch) {
        // A step that teaches choosing must begin with nothing chosen, or the tap on a preselected
        // power-up would switch it off. The start steps keep the choice.
        uiData::powerUseBox = {};
        modifyBtPic();
    }
}

void LayerLevelRequst::finishTeachStep(std::initializer_list<int> steps) {
    LayerTeach* overlay = LayerTeach::on(*getParent());
    // Without an overlay, or with another step running, a tap leaves the lesson where it is.
    if (overlay && std::ranges::count(steps, uiData::teachIndex) > 0) overlay->SkipToNextTeach();
}

void LayerLevelRequst::ShowLayerRate() {
    if (dueTeachStep()) return;  // The prompt would cover the only button that the step lets through.
    // This tests the stored map index, not level_. The dialog sets that index only on leaving or
    // starting, so it can still be another level's here.
    if (uiDataTime::rateShowAllCount < kMostRatePrompts && uiDataTime::curdayShowRateCount <= 0 &&
        uiData::curMapID >= kFirstRatedLevel && uiDataTime::curdayWinCount >= kWinsBeforeRating) {
        LayerRate::prompt(*this);
    }
}
