// The play screen's counters and buttons.
#include <fmt/format.h>

#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "play/GamePlayLayer.h"
#include "play/dialogs/LayerLevelPause.h"
#include "play/dialogs/LayerLevelShop.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// Builds the play screen's controls from its node file, routes their clicks, and refreshes the
// counters. loadUiRes must run first, since the other methods use the buttons, labels and badges
// it binds. Clicks pass through menuItemsCallback to the logic of each button. updateShowUI then
// copies level and player state to the screen, moving the star bars one point per call towards
// getStarProgress, where a star is worth a hundred points.
constexpr int kStar = 100;
// A star's worth of coins, for each of the level's moves.
constexpr int kCoinsPerMove = 10;

}  // namespace

void GamePlayLayer::loadUiRes() {
    root_ = loadNode(kScreenFile);
    uiTools::playTimeLineAni(*root_, kScreenFile, true);
    addChild(root_);
    Node& top = root_->require("Node_UI_Top");
    // The shift comes before the coin and star positions are read below, so that those world
    // positions match where the bar finally stands.
    top.shift(spare::height());

    for (int i = 0; i < kButtonCount; ++i) {
        const auto id = static_cast<ButtonId>(i);
        buttons_[id] = &root_->require<Button>(fmt::format("Button_{}", i));
        onClick(
            button(id), [this, id] { menuItemsCallback(&button(id), TouchEvent::Ended); }, Press::ClickAndDip,
            [] { return GameState::_state != TurnState::Start && !GameState::_isPaused; });
        // The badges are stored in button order, and updateBadges uses their index as the skill
        // number. The buttons from BuyMovesButton to UndoButton must therefore keep the order of
        // the skills.
        if (id >= BuyMovesButton && id <= UndoButton) parseBtItem(button(id));
    }
    buyAnimation_.emplace(button(BuyMovesButton).require("ProjectNode_buy"), AniKind::BuyStepBt, 0, "bt_stand");
    rainbowAnimation_.emplace(button(RainbowButton).require("ProjectNode_wild"), "res/Node_ui_level_wild.csb",
                              "animation0");
    longLineMark_ = &button(LongLineButton).require("Sprite_used");
    if (!uiData::powerUseBox[PowerUpId::Switch] && uiData::teachIndex >= TeachStep::Undo) ShowVideoSwitch = 0;

    top.require<AtlasLabel>("AtlasLabel_lv").setString(fmt::to_string(level_->id));
    coinLabel_ = &top.require<AtlasLabel>("AtlasLabel_coin");
    coinPos_ = top.require("Node_pos_coin").getWorldPosition();
    starPos_ = top.require("Node_pos_star").getWorldPosition();
    movesPos_ = root_->require("Node_pos_step").getWorldPosition();
    for (size_t i = 0; i < starBars_.size(); ++i) {
        starBars_[i] = &top.require<LoadingBar>(fmt::format("LoadingBar_star_{}", i + 1));
        starIcons_[i] = &top.require(fmt::format("Sprite_star_{}", i + 1));
    }

    showButtons({BuyMovesButton, GiveUpButton, UndoButton, SkipButton}, false);
    // Runs after the general hiding, so that the tutorial can take further boosters out of sight
    // on its early levels.
    hideUntaughtButtons();
}

void GamePlayLayer::parseBtItem(Button& booster) {
    Node& items = booster.require("Sprite_numbg");
    Node& coins = booster.require("Sprite_coin");
    Node& video = booster.require("Sprite_Ad_Video");
    for (Node* badge : {&items, &coins, &video}) badge->setZOrder(1);
    badges_.push_back({&items, &items.require<AtlasLabel>("AtlasLabel_num"), &coins,
                       &coins.require<AtlasLabel>("AtlasLabel_num"), &video});
}

// --- Buttons

void GamePlayLayer::menuItemsCallback(Ref* sender, TouchEvent type) {
    // The sender's place in buttons_ is its ButtonId. A sender that is not bound there is ignored.
    const auto found = std::ranges::find_if(buttons_, [&](const Button* bound) { return bound == sender; });
    if (type != TouchEvent::Ended || found == buttons_.end()) return;
    switch (static_cast<ButtonId>(found - buttons_.begin())) {
        case PauseButton: BtLogicPause(); break;
        // Put off until the end of the frame's updates, unlike the other buttons, whose logic runs
        // within the click.
        case BuyMovesButton: defer([this] { BtLogicBuyStep(); }); break;
        case SwitchButton: BtLogicSwitchBubble(); break;
        case LongLineButton: BtUseLongHitLine(); break;
        case RainbowButton: BtLogicRainBow(); break;
        case BombButton: BtLogicBorm(); break;
        case MissileButton: BtLogicMissile(); break;
        case UndoButton: BtLogicUndo(); break;
        case GiveUpButton: ShowLoseFullAdPreAni(); break;
        case ShopButton: ShowLayerShopCoin(); break;
        case SkipButton: skipBonusTime(); break;
        case kButtonCount: break;
    }
}

void GamePlayLayer::BtLogicPause() {
    openDialog<LayerLevelPause>(*this);
}

void GamePlayLayer::ShowLayerShopCoin() {
    openDialog<LayerLevelShop>(*this);
}

void GamePlayLayer::showButtons(std::initializer_list<ButtonId> ids, bool visible) {
    for (const ButtonId id : ids) button(id).setVisible(visible);
}

// The offer of five more moves.
void GamePlayLayer::showHeroPig() {
    if (buyAnimation_) {
        buyAnimation_->setAnimation("bt_appear", false);
        // Queued behind the entrance, so the button settles into its looping stand once that has
        // played.
        buyAnimation_->addAnimation("bt_stand", true);
    }
    showButtons({BuyMovesButton, GiveUpButton}, true);
    showButtons({RainbowButton, LongLineButton, SwitchButton}, false);
}

// Play goes on.
void GamePlayLayer::showBoosterButtons() {
    // A visible give-up button is the sign that the offer was open, so it must be read before the
    // next line hides it.
    if (button(GiveUpButton).isVisible()) DogNormal();
    showButtons({BuyMovesButton, GiveUpButton}, false);
    showButtons({SwitchButton, RainbowButton}, true);
    button(LongLineButton).setVisible(!hasLongLine_);
}

void GamePlayLayer::HideHeroPig_Fail() {
    // Hides every button whose id lies between these two, so a change to the order of ButtonId
    // changes what disappears here.
    for (int id = BuyMovesButton; id <= GiveUpButton; ++id) buttons_[id]->setVisible(false);
}

Vec2 GamePlayLayer::starCorner() {
    return {280, uiData::mobileOffY + 1220};
}

void GamePlayLayer::skipBonusTime() {
    button(SkipButton).setVisible(false);
    BtSkipWinAni();
}

void GamePlayLayer::BtSkipWinAni() {
    uiData::isWinTapContinue = true;
    // Takes all the remaining moves and works with the number really taken. A second call finds
    // none left, so it adds no progress and no flying stars.
    const int moves = level_->decRemainMove(level_->remainMove, true);
    if (moves == 0) return;
    earnedProgress_ += moves * kStarsPerSpareMove;
    AddComboStarFlyEffect(7, getCannonPos(), starCorner());
}

// --- Counters

int GamePlayLayer::getStarProgress() const {
    // At least one move is assumed, which keeps the division below from having a zero divisor.
    const auto coinsForAStar = static_cast<float>(std::max(level_->moveCount, 1) * kCoinsPerMove);
    // With 30 moves a star costs 300 coins, so 150 coins won give 150 * 100 / 300 = 50 points,
    // half a star. Fractions are cut off.
    return earnedProgress_ + static_cast<int>(static_cast<float>(uiData::winCoinCollect) * kStar / coinsForAStar);
}

void GamePlayLayer::updateShowUI() {
    coinLabel_->setString(fmt::to_string(uiData::getCoins()));
    longLineMark_->setVisible(hasLongLine_);
    updateBadges();

    // The clamp limits the change to one point either way, so the bars glide, and also sink back
    // if progress falls.
    shownProgress_ += std::clamp(getStarProgress() - shownProgress_, -1, 1);
    for (int star = 0; star < std::ssize(starBars_); ++star) {
        // At 150 points the first bar is given 150, the second 50 and the third, if there is one,
        // -50. Only the first star's icon is shown, as the second needs 200.
        starBars_[star]->setPercent(static_cast<float>(shownProgress_ - star * kStar));
        starIcons_[star]->setVisible(shownProgress_ >= (star + 1) * kStar);
    }

    // With no move spent and no booster in the cannon there is nothing to take back.
    if (level_->remainMove >= level_->movesTotal && !boosterNode_) button(UndoButton).setVisible(false);
    // Touch stays off while any hold on undoBlocked_ lasts, as during the flights and regrowth of
    // an undo.
    button(UndoButton).setTouchEnabled(!undoBlocked_);
}

void GamePlayLayer::showFullStarProgress() {
    // Closing the gap first leaves updateShowUI no step to make, so the bars jump straight to
    // their final state.
    shownProgress_ = getStarProgress();
    updateShowUI();
}

// Each booster shows how it would be paid for: with an item, else with coins, else with a video.
void GamePlayLayer::updateBadges() {
    for (int skill = 0; skill < std::ssize(badges_); ++skill) {
        const Badges& badges = badges_[skill];
        const int count = uiData::skillsNum[skill];
        const int price = uiData::getCostSkill(skill);
        // A booster that costs nothing at the moment shows none of the three badges.
        const bool isFree = (skill == SkillId::Switch && ShowVideoSwitch == kFreeSwitch) ||
                            (skill == SkillId::LongLine && hasLongLine_);
        badges.items->setVisible(!isFree && count >= 1);
        badges.coins->setVisible(!isFree && count < 1 && uiData::getCoins() >= price);
        // The three conditions exclude one another. With no items, a price of 80 and 50 coins,
        // only the video badge shows; at exactly 80 coins it is the coin badge.
        badges.video->setVisible(!isFree && count < 1 && uiData::getCoins() < price);
        badges.itemCount->setString(fmt::to_string(std::max(count, 0)));
        // Only the wide button has room for every digit.
        badges.price->setString(skill == SkillId::FiveBubbles ? fmt::to_string(price)
                                                              : uiData::getDataNumK(price, 1000));
    }
}

void GamePlayLayer::addMoveStepAlarm() {
    const int moves = level_->remainMove;
    // Tests for the exact counts, so this should be called once per change of the moves: a repeat
    // at 10 or 5 would sound the alarm again.
    if (moves != 10 && moves != 5) return;
    playSound(SoundEffect::FiveBubblesLeft);
    ObjEffectExp* alarm = ObjEffectExp::ShowExpAni(*this, EffectKind::FewMovesAlarm, 1, {0, 560});
    alarm->require<AtlasLabel>("AtlasLabel_num").setString(fmt::to_string(moves));
}

void GamePlayLayer::targetInAction() {
    targetIcon_->setAnimation("target_in", false);
    targetIcon_->addAnimation("target_stand", true);
}

void GamePlayLayer::targetOutAction() {
    targetIcon_->setAnimation("target_out", false);
    // Both the entrance and the exit end in the same looping stand, so the icon is never left on a
    // finished clip.
    targetIcon_->addAnimation("target_stand", true);
}
