// The boosters: how each is paid for, and what it does.
#include "play/GamePlayLayer.h"
#include "play/dialogs/LayerLevelRequst.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/ads/RewardVideoPoll.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/ItemUse.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kBoughtMoves = 5;

// Ties a rewarded video to the skill it pays for.
struct SkillVideo {
    RewardVideoId video;
    std::string_view event;
    int skill;
    int items;  // What watching it gives.
};

// Serves both ways: BtBuySkillByVideo() finds the event by its video, and RewardVideoLogic() pays
// out by the row. A video passed to the former must have a row here, since the row found is used
// directly.
constexpr SkillVideo kSkillVideos[] = {
    {RewardVideoId::FiveBubbles, "VideoSkillAddStep5", SkillId::FiveBubbles, 3},
    {RewardVideoId::Undo, "VideoSkillUndo", SkillId::Undo, 5},
    {RewardVideoId::Rainbow, "VideoSkillRainbow", SkillId::Rainbow, 3},
    {RewardVideoId::Switch, "VideoSkillExchange", SkillId::Switch, 3},
    {RewardVideoId::LongLine, "VideoSkillLongline", SkillId::LongLine, 3},
};

}  // namespace

// --- Paying

// With an item, else with coins; each purchase with coins raises the price for the rest of the level.
bool GamePlayLayer::payFor(int skill) {
    if (uiData::addSkillCount(skill, -1)) return true;
    if (!uiData::plusCoin(-uiData::getCostSkill(skill))) return false;
    // Counted only after coins were taken, so paying with an item leaves the price alone.
    uiData::addSkillUseCount(skill, 1);
    return true;
}

// False means that nothing was paid and the caller must stop. If the video is watched,
// RewardVideoLogic() starts the booster again later.
bool GamePlayLayer::payOrOfferVideo(int skill, RewardVideoId video) {
    if (payFor(skill)) return true;
    BtBuySkillByVideo(video);
    return false;
}

bool GamePlayLayer::payOrOpenShop(int skill) {
    if (payFor(skill)) return true;
    ShowLayerShopCoin();
    return false;
}

void GamePlayLayer::BtBuySkillByVideo(RewardVideoId video) {
    const SkillVideo* offer = std::ranges::find(kSkillVideos, video, &SkillVideo::video);
    if (!videos_.request(video, offer->event)) RewardVideoPoll::showNoVideoNotice(*this);
}

// Collects what finished videos have earned. Each take() that succeeds leads to one payout.
void GamePlayLayer::RewardVideoLogic() {
    for (const SkillVideo& offer : kSkillVideos) {
        if (!videos_.take(offer.video)) continue;
        // The items are added before the booster is used, so that payFor() finds one to spend. A
        // rainbow video gives 3, and arming the rainbow at once leaves 2.
        uiData::addSkillCount(offer.skill, offer.items);
        ToBuySkillSuccess(offer.skill);
    }
    if (videos_.take(RewardVideoId::LevelEntry)) {
        uiData::plusCoin(LayerLevelRequst::kEntryVideoCoins);
        uiRms::writeRMS();
    }
}

// Uses the booster that a video has just paid for. If the moment has passed, the player keeps the items.
void GamePlayLayer::ToBuySkillSuccess(int skill) {
    switch (skill) {
        case SkillId::FiveBubbles: defer([this] { BtLogicBuyStep(); }); break;
        case SkillId::Undo: BtLogicUndo(); break;
        case SkillId::Rainbow: BtLogicRainBow(); break;
        case SkillId::Switch: BtLogicSwitchBubble(); break;
        case SkillId::LongLine: BtLogicUseLongHitLine(); break;
        default: break;
    }
}

// --- Five more moves, the switch and the long line

void GamePlayLayer::BtLogicBuyStep() {
    // One offer is one purchase, however quickly its button is tapped.
    if (!button(BuyMovesButton).isVisible() || GameState::_isPaused) return;
    if (!payOrOfferVideo(SkillId::FiveBubbles, RewardVideoId::FiveBubbles)) return;
    reportItemUse("use_buy5bubble", DailyTaskId::UseFiveBubbles);
    showBoosterButtons();
    // The decks grow by as many bubbles as the move count, which keeps one bubble for every move.
    addBubbleToDecks(kBoughtMoves);
    level_->incRemainMove(kBoughtMoves, true);
    playSound(SoundEffect::BuyFiveBubbles);
}

void GamePlayLayer::BtLogicSwitchBubble() {
    if (!canSwitch()) return;
    // Only the first switch is paid for. It calls makeSwitchingFree(), and later ones skip this
    // block.
    if (ShowVideoSwitch != kFreeSwitch) {
        if (!payOrOfferVideo(SkillId::Switch, RewardVideoId::Switch)) return;
        DataTaskDaily::alterTaksCount(DailyTaskId::UseSwitch, 1);
        makeSwitchingFree();
    }
    switchCannonBubbles();
}

void GamePlayLayer::makeSwitchingFree() {
    ShowVideoSwitch = kFreeSwitch;
    // The state is set on each call, but the button's animation is started only once.
    if (std::exchange(showsFreeSwitch_, true)) return;
    uiTools::playTimeLineAni(button(SwitchButton).require("ProjectNode_switch"), "Node_Ani_btswitch.csb", true);
}

// The power-up's way to free switching: no payment, and the button is made visible too.
void GamePlayLayer::PowerupUseBtSwitch() {
    makeSwitchingFree();
    button(SwitchButton).setVisible(true);
}

void GamePlayLayer::BtUseLongHitLine() {
    // Payment is the last condition, so a player who already has the long line or is in the middle
    // of an undo is not charged.
    if (hasLongLine_ || undoBusy_ || !payOrOfferVideo(SkillId::LongLine, RewardVideoId::LongLine)) return;
    BtLogicUseLongHitLine();
    reportItemUse("use_long_line", DailyTaskId::UseLongLine);
}

void GamePlayLayer::BtLogicUseLongHitLine() {
    // The flag must be set before ReloadLongHintLine(), which builds the new lines from it. A
    // second call ends here, so the effect is applied once.
    if (std::exchange(hasLongLine_, true)) return;
    button(LongLineButton).setVisible(false);
    playSound(SoundEffect::Upgrade);
    DogShowGlasses();
    ReloadLongHintLine();
}

// Values of 1 give the effects directly, past any payment.
void GamePlayLayer::giveRemoteProp() {
    if (uiData::long_line_free == 1) BtLogicUseLongHitLine();
    if (uiData::switch_free == 1) makeSwitchingFree();
}

// --- The boosters that stand in the cannon

bool GamePlayLayer::canArmBooster() const {
    return !GameState::_isPaused && !GameState::_isEnded && cannonBubble_ && isCannonReady_ && !isAiming_ && !undoBusy_;
}

void GamePlayLayer::BtLogicRainBow() {
    // The moment is checked before payment, so a refused tap costs nothing.
    if (!canArmBooster() || !payOrOfferVideo(SkillId::Rainbow, RewardVideoId::Rainbow)) return;
    closeTeachBtWild();
    prepareBooster(BoosterType::Rainbow);
    reportItemUse("use_wild", DailyTaskId::UseRainbow);
}

void GamePlayLayer::BtLogicBorm() {
    if (!canArmBooster() || !payOrOpenShop(SkillId::Bomb)) return;
    DataTaskDaily::alterTaksCount(DailyTaskId::UseBomb, 1);
    prepareBooster(BoosterType::Bomb);
}

void GamePlayLayer::BtLogicMissile() {
    if (canArmBooster() && payOrOpenShop(SkillId::Missile)) prepareBooster(BoosterType::Missile);
}

// With A in the cannon, B in the spare place and C first in the decks, the booster takes the
// cannon, A becomes the spare, and B goes to the decks in front of C. The place has to be freed
// first, as a swing still under way is finished there and may refill it.
void GamePlayLayer::prepareBooster(BoosterType type, bool isReward) {
    pushBackCannonBubbles();
    standBooster(type, isReward);
    standCannonBubbles();
    if (type == BoosterType::Missile) return;

    // A booster bubble is shot like any other, so it brings its own move.
    level_->incRemainMove(1, false);
    ++level_->movesTotal;
    button(UndoButton).setVisible(true);
}

// Sets booster_ and boosterNode_ together, and takeBooster() clears them together. The firing
// methods choose their cast by booster_, so the type and the node must agree.
void GamePlayLayer::standBooster(BoosterType type, bool isReward) {
    booster_ = type;
    boosterIsReward_ = isReward;
    if (type == BoosterType::Missile) {
        auto* missile = create<ObjAni>(AniKind::SkillRocket);
        missile->setAnimation("stand", true);
        boosterNode_ = missile;
    } else {
        boosterNode_ = &spawn({type == BoosterType::Rainbow ? BubbleType::BoosterRainbow : BubbleType::BoosterBorm});
    }
    boosterNode_->setPosition(getCannonPos());
    stage_->addChild(boosterNode_, LoadedZ);
    cannon_.aim(0);
    playSound(type == BoosterType::Missile ? SoundEffect::RocketSet : SoundEffect::RainbowSet);
}

// Needs a booster in place. The caller takes over the node, which is still on the stage, and has
// to shoot it or remove it.
Node& GamePlayLayer::takeBooster() {
    booster_ = BoosterType::None;
    return *std::exchange(boosterNode_, nullptr);
}

void GamePlayLayer::discardBooster() {
    if (!boosterNode_) return;
    Node& node = takeBooster();
    // The rainbow and the bomb are bubbles and are recycled. The missile is a plain animation, for
    // which this cast gives null.
    if (auto* bubble = dynamic_cast<BubbleSprite*>(&node)) bubble->recycle();
    node.removeFromParent();
}
