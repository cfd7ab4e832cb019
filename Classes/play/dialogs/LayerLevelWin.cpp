/*
 * Plays the show after a won level and hands out its prizes on the way out. With full stars the
 * clips run in a chain, each started by the last frame of the one before: animation0_1, the
 * dragon, animation0_2, then AniActionStand(). AniActionInEndLogic() starts the counting and both
 * looping sounds. Both buttons go through leave(), which gives the prizes before the dialog moves
 * out.
 */
#include "play/dialogs/LayerLevelWin.h"

#include <fmt/format.h>

#include "dialogs/LayerRate.h"
#include "engine/render/Sprite.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/Flights.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kCoinsPerPrize = 25;
constexpr uint8_t kMissedPrizeOpacity = 90;
constexpr float kDoublerLandsSeconds = 0.9f;  // into the clip that follows the dragon
constexpr Vec2 kFlightEnd{50, 1200};
constexpr FlightStyle kFeatherFlight{.piece = AniKind::FlyingFeather, .flySeconds = 1.5f};

}  // namespace

bool LayerLevelWin::init() {
    if (!LayerBase::init()) return false;
    uiDataTime::recordLevelReplayCount(uiData::curMapID, /*won=*/true);
    initRewardInfo();
    addToWeeklyContest();
    doubled_ = useCoinDoubler();

    LoadRootFile(kFile);
    rootNode->shift(spare::halfHeight());
    rootTimeline->setFrameEventCallback([this](std::string_view event) { addSoundFrameEvent(event); });
    bindButtonsToHandler(midGroup(), 2);
    // Copies the sums as they stand now, so a later change in uiData would not reach the labels.
    tally_.init(midGroup());
    midGroup().require("Node_double").setVisible(doubled_);
    rootNode->require("ProjectNode_Dragon").setVisible(false);
    showStars();
    showPrizes();

    // With this setting the dialog goes straight to its resting state, and the dragon is skipped
    // even for full stars.
    if (uiData::isWinTapContinue) {
        AniActionStand();
        uiTools::uiOpenEffect(*rootNode);
    } else if (stars_ >= kMaxStars) {
        rootTimeline->play("animation0_1", false);
        rootTimeline->setLastFrameCallback([this] { AniActionToDragon(); });
    }
    return true;
}

void LayerLevelWin::onExit() {
    // Stops both loops when the layer goes without passing through leave().
    SoundManager::getInstance().stopLoopSound(SoundEffect::ScoreRoll);
    SoundManager::getInstance().stopLoopSound(SoundEffect::WinBubbleRoll);
}

// --- The show

void LayerLevelWin::showStars() {
    showFirst(midGroup(), "Sprite_Star_", stars_);
    showFirst(midGroup(), "Sprite_z_", feathers_);
    // There are pictures from 1 up to the most stars, so a result of 0 still shows the first one.
    midGroup()
        .require<Sprite>("Sprite_word")
        .setPicture(fmt::format("res/ui_win/wordstar{}.png", std::clamp(stars_, 1, kMaxStars)));
}

void LayerLevelWin::showPrizes() {
    int number = 0;
    for (Prize& prize : boxId) {
        // The boxes are numbered from 1. The pointer is kept because RewardGoods() lets the coins
        // fly from the box.
        prize.box = &midGroup().require(fmt::format("Sprite_box_{}", ++number));
        Node& picture = prize.box->require("ProjectNode_skill");
        uiTools::playTimeLineAni(picture, "Node_Pic_skills.csb", prize.good);
        if (prize.count == 0) picture.setOpacity(kMissedPrizeOpacity);
        showNumber(*prize.box, "AtlasLabel_num", prize.count);

        // Has to be asked before the skill is unlocked, or nothing would show as new. A missed
        // prize, with count 0, unlocks nothing.
        const bool isNew = prize.count > 0 && uiData::checkSkillLock(prize.good);
        if (isNew) uiData::unlockSkill(prize.good);
        prize.box->require("Sprite_new").setVisible(isNew);
    }
}

void LayerLevelWin::addSoundFrameEvent(std::string_view event) {
    if (event == "sound_fire" && stars_ >= kMaxStars) playSound(SoundEffect::WinFireworks);
    // Only stars that were won react: with 2 stars, "sound_star_3" and "particle_star_3" pass
    // without effect.
    for (int star = 1; star <= std::min(stars_, kMaxStars); ++star) {
        if (event == fmt::format("sound_star_{}", star)) playSound(SoundEffect::WinStar);
        if (event == fmt::format("particle_star_{}", star)) {
            uiTools::playPaticeChildTo(midGroup().require(fmt::format("Sprite_Star_{}", star)),
                                       "res/lizi_bubble/win_star_apear.plist");
        }
    }
}

void LayerLevelWin::AniActionToDragon() {
    Node& dragon = rootNode->require("ProjectNode_Dragon");
    dragon.setVisible(true);
    dragon_ = &uiTools::playTimeLineAni(dragon, "Node_Win_Dragon.csb", false);
    // The player need not wait for the dragon, and then it must not get in the way of leaving.
    dragon_->setFrameEventCallback([this](std::string_view event) {
        if (!isClosing()) addSoundFrameEvent(event);
    });
    dragon_->setLastFrameCallback([this] { EndOfDragon(); });
}

void LayerLevelWin::EndOfDragon() {
    if (dragon_) dragon_->setLastFrameCallback(nullptr);
    // Ends the chain if the player is already leaving, so that animation0_2 does not start during
    // the way out.
    if (!isClosing()) AniActionTo0_2();
}

void LayerLevelWin::AniActionTo0_2() {
    // Runs beside the clip that starts below. Whether the dialog is closing is asked when the time
    // is up, since the player may leave within those 0.9 seconds.
    runAfter(kDoublerLandsSeconds, [this] {
        if (doubled_ && !isClosing()) playSound(SoundEffect::StarLand);
    });
    rootTimeline->play("animation0_2", false);
    // Takes the place of the callback that led to the dragon. Left in, that one would bring the
    // dragon back at the end of this clip.
    rootTimeline->setLastFrameCallback([this] { AniActionStand(); });
}

void LayerLevelWin::AniActionInEndLogic() {
    tally_.release();
    SoundManager::getInstance().playLoopSound(SoundEffect::ScoreRoll);
    SoundManager::getInstance().playLoopSound(SoundEffect::WinBubbleRoll);
    scheduleUpdate();
    if (checkCanShowRate(uiDataTime::curdayWinCount)) ShowLayerRate();
}

void LayerLevelWin::ShowLayerRate() {
    LayerRate::prompt(*this);
}

// --- Leaving

void LayerLevelWin::menuItemsCallback(Ref* sender, TouchEvent type) {
    switch (liftedButton(sender, type)) {
        case 0: leave(MapReturnMode::WonReplay); break;
        case 1: leave(MapReturnMode::WonGoOn); break;
        default: break;
    }
}

void LayerLevelWin::leave(int outcome) {
    // Jumps to the full sums and stops the rolling sound, so leaving early still shows the right
    // numbers.
    tally_.finish();
    SoundManager::getInstance().stopLoopSound(SoundEffect::WinBubbleRoll);
    // Must run before the way out begins, while the boxes are still in place: their positions are
    // where the flights start.
    RewardGoods();
    AniActionOut([outcome] { returnToMap(outcome); });
}

void LayerLevelWin::RewardGoods() {
    // The flights are the opener's, so that they carry on while the scene fades.
    Node& opener = *getParent();
    const Vec2 corner = kFlightEnd + spare::height();
    for (const Prize& prize : boxId) {
        // Coins are paid through their flight, at 25 for each one counted, so a count of 4 brings
        // 100. Other prizes go straight to the stock, and missed ones are passed over.
        if (prize.good == GoodType::Coins) {
            uiTools::AddCoinFlyEffect(prize.count * kCoinsPerPrize, opener, opener.find("AtlasLabel_coin"),
                                      prize.box->getWorldPosition(), corner);
        } else if (prize.count > 0) {
            uiData::addSkillCount(prize.good, prize.count);
        }
    }
    AddFeatherFlyEffect(feathers_, opener, midGroup().require("Node_bird_coins").getWorldPosition() + Vec2{30, 0},
                        corner);
}

void LayerLevelWin::AddFeatherFlyEffect(int count, Node& parent, Vec2 from, Vec2 to) {
    if (count > 0) flyPieces(kFeatherFlight, count, {parent, nullptr, from, to}, [](int) { return nullptr; });
}
