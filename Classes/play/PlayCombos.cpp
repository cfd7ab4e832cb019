// Combo goals: so many turns in a row with a pop earn a reward, and then the next goal comes up.
#include <fmt/format.h>

#include "board/Swoop.h"
#include "board/geometry/Math.h"
#include "play/GamePlayLayer.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/ui/Flights.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// A goal's length decides its reward.
enum Goal { CoinsGoal = 4, MoveGoal = 5, RainbowGoal = 6 };

// Equals the longest goal, so each of its steps has a box.
constexpr int kSlotCount = 6;
constexpr int kSlotSpacing = 25;
constexpr int kGoalCoins = 50;
constexpr int kSlideTag = 37214;
constexpr Vec2 kBelow{0, -50};

// Counts from 4 to 6 earn something, and a level's own goal outside that range passes without a
// reward.
bool hasReward(int count) {
    return count >= CoinsGoal && count <= RainbowGoal;
}

// In hundredths of a star.
int starsFor(int count) {
    return 4 * count;
}

// Coins burst downwards, and stars upwards.
constexpr FlightStyle kCoinBurst{.piece = AniKind::ComboFlyCoin, .maxPieces = 12, .piecesPerWave = 2, .hop = [] {
                                     return Vec2{Math::random(50), Math::random(100) - 100};
                                 }};
constexpr FlightStyle kStarBurst{.piece = AniKind::ComboFlyStar, .maxPieces = 12, .piecesPerWave = 2, .hop = [] {
                                     return Vec2{Math::random(50), Math::random(100)};
                                 }};

// Has no picture for the coins goal, so callers deal with that one first.
ObjAni* createRewardPicture(int count) {
    return create<ObjAni>(count == MoveGoal ? AniKind::Combo5Good : AniKind::Combo6Good);
}

// Time grows with distance, but never falls below 0.3 seconds. At 1.2 seconds per screen, a way of
// 640 takes 0.6, while one of 200 would take 0.19 and is raised to 0.3.
float flightSeconds(Vec2 from, Vec2 to, float secondsPerScreen) {
    return std::max(0.3f, from.distanceTo(to) / 1280 * secondsPerScreen);
}

}  // namespace

void GamePlayLayer::initComboUI() {
    goals_ = {CoinsGoal, CoinsGoal, MoveGoal, MoveGoal, RainbowGoal, RainbowGoal};
    Math::randomize();
    Math::shuffle(goals_);
    // A level with goals of its own replaces the shuffled set entirely.
    if (!level_->comboGoods.empty()) goals_ = level_->comboGoods;

    for (int number = 1; number <= kSlotCount; ++number) {
        Node& box = root_->require(fmt::format("Sprite_box_{}", number));
        // The home position is kept because refreshComboUI() shifts the boxes from it. Shifting
        // from where they stand would add up with each refresh.
        comboSlots_.push_back({&box, &root_->require(fmt::format("Sprite_point_{}", number)), box.getPosition()});
    }
    for (size_t i = 0; i < goodsIcons_.size(); ++i) {
        Node& icon = root_->require(fmt::format("ProjectNode_good_{}", i + 1));
        goodsIcons_[i] = {&icon, &uiTools::playTimeLineAni(icon, "Node_Pic_comboGoods.csb", 0), icon.getPosition()};
    }
    refreshComboUI(currentGoal(), -1);
}

// Both 0 and -1 light no points, but -1 also slides the icons in, as for a new goal.
void GamePlayLayer::refreshComboUI(int goal, int lit) {
    const int boxes = std::clamp(goal, 0, kSlotCount);
    // A goal of 4 leaves 2 boxes unused, so the row moves right by 2 * 25 / 2 = 25.
    const Vec2 centring{(kSlotCount - boxes) * kSlotSpacing / 2, 0};
    for (int i = 0; const ComboSlot& slot : comboSlots_) {
        slot.box->setPosition(slot.home + centring);
        slot.point->setPosition(slot.home + centring);
        slot.box->setVisible(i < boxes);
        slot.point->setVisible(i++ < lit);
    }
    for (int ahead = 0; const GoodsIcon& icon : goodsIcons_) {
        // The list goes round: with 6 goals and goalIndex_ at 5, the icons show goals 5 and 0.
        const int shown = goals_[(goalIndex_ + ahead++) % goals_.count()];
        // The animation serves as a set of pictures: goals of 4, 5 and 6 stop it at 0, 5 and 10.
        // Other lengths take the nearest of these.
        icon.chooser->pauseAt(5 * (std::clamp<int>(shown, CoinsGoal, RainbowGoal) - CoinsGoal));
    }
    if (lit == -1) slideGoodsIcons();
}

// Each comes in from the place behind its own.
void GamePlayLayer::slideGoodsIcons() {
    goodsIcons_[0].node->setPosition(goodsIcons_[1].home);
    goodsIcons_[1].node->setPosition(goodsIcons_[1].home + Vec2{60, 0});
    for (const GoodsIcon& icon : goodsIcons_) {
        // A slide still running would pull the icon away from its new starting place.
        icon.node->stopActionByTag(kSlideTag);
        icon.node->runAction(act::moveTo(0.25f, icon.home), kSlideTag);
    }
}

void GamePlayLayer::checkComboRewardLogic() {
    const int count = board_->comboGoalCount;
    refreshComboUI(currentGoal(), count);
    if (count < currentGoal()) {
        // Just one step short of the goal, the player gets a sound and the rainbow's animation as
        // a sign. Lower counts only light their points.
        if (count != currentGoal() - 1) return;
        playSound(SoundEffect::ComboAlmost);
        if (rainbowAnimation_) {
            rainbowAnimation_->setAnimation("animation1", false);
            rainbowAnimation_->addAnimation("animation0", true);
        }
        return teachRainbow();
    }

    ComboRewardAction(count);
    // The full row stays lit for a moment. The turn waits, so that the next shot starts from the next goal.
    runAfter(0.2f, [this, busy = board_->effectCount.hold()] {
        // The index moves first, because the refresh below reads currentGoal(). The hold is
        // released last, when goal, count and picture agree again.
        goalIndex_ = (goalIndex_ + 1) % goals_.count();
        board_->comboGoalCount = 0;
        refreshComboUI(currentGoal(), -1);
        busy.release();
    });
}

// --- Rewards

Vec2 GamePlayLayer::getGoodsPos() const {
    // Uses the home position, since the icon itself may be in the middle of its slide.
    return goodsIcons_[0].node->getParent()->convertToWorldSpace(goodsIcons_[0].home);
}

void GamePlayLayer::ComboRewardAction(int count) {
    if (!hasReward(count)) return;
    // Noted in the shot's record, so that an undo can know which rewards to send back.
    if (!shots_.empty()) shots_.back().reachedGoals.push_back(count);
    const Vec2 from = getGoodsPos() + kBelow;
    AddComboStarFlyEffect(starsFor(count), from, starPos_);
    if (count == CoinsGoal) return AddComboCoinFlyEffect(kGoalCoins, from, coinPos_, true);

    const bool isMove = count == MoveGoal;
    ObjAni* picture = createRewardPicture(count);
    picture->setAnimation("appear", false);
    if (!isMove) {
        picture->addAnimation("fly", true);
        DataTaskDaily::alterTaksCount(DailyTaskId::ReachComboOfSix, 1);
    }
    playSound(SoundEffect::RescueFlight);

    // Both holds last until the picture lands and the reward is granted. Until then the turn
    // cannot finish and undo stays blocked, so neither meets a reward that is still in the air.
    const auto grant = [this, isMove, busy = board_->effectCount.hold(), blocked = undoBlocked_.hold()] {
        isMove ? grantMoves(1) : grantComboRainbow();
        busy.release();
        blocked.release();
    };
    const Vec2 to = isMove ? movesPos_ : getCannonPos();
    auto* flight = swoop(from, to, flightSeconds(from, to, isMove ? 1.2f : 1.29f), {{2, 1.5f, 1, 0.7f}});
    addSpineEffect(*picture, from, act::sequence(act::delay(0.3f), flight, act::call(grant), act::removeSelf()), 0,
                   false);
}

void GamePlayLayer::grantComboRainbow() {
    // A rainbow already in the cannon cannot be doubled, so the new one goes into the player's
    // stock. The shot's record counts it, apart from the rainbow that is armed directly.
    if (booster_ == BoosterType::Rainbow) {
        uiData::addSkillCount(SkillId::Rainbow, 1);
        if (!shots_.empty()) ++shots_.back().grantedRainbows;
    } else if (cannonBubble_ && !GameState::_isPaused && !GameState::_isEnded) {
        prepareBooster(BoosterType::Rainbow, true);
    }
}

// The move and the rainbow themselves go back with the shot's record; here they only fly home.
void GamePlayLayer::ComboRewardActionUndo(int count) {
    const Vec2 to = getGoodsPos();
    // Twice over, since the stars that fly back are counted when they land, like any others.
    earnedProgress_ -= 2 * starsFor(count);
    AddComboStarFlyEffect(starsFor(count), starPos_ + kBelow, to);
    if (count == CoinsGoal) {
        // Taken at once, so the coins that fly back are only a picture.
        uiData::plusCoin(-kGoalCoins);
        return AddComboCoinFlyEffect(kGoalCoins, coinPos_ + kBelow, to, false);
    }

    const Vec2 from = count == MoveGoal ? movesPos_ : getCannonPos();
    ObjAni* picture = createRewardPicture(count);
    picture->setAnimation("fly", count == RainbowGoal);
    playSound(SoundEffect::RescueFlight);
    addSpineEffect(*picture, from, act::sequence(act::moveTo(flightSeconds(from, to, 0.8f), to), act::removeSelf()), 0,
                   false);
}

void GamePlayLayer::AddComboCoinFlyEffect(int coins, Vec2 from, Vec2 to, bool pays) {
    // When pays is false, the pieces get neither a label nor an action on landing, and no coins
    // are credited.
    flyPieces(kCoinBurst, coins, {*this, pays ? coinLabel_ : nullptr, from, to},
              [pays](int share) { return pays ? payCoins(share) : nullptr; });
}

void GamePlayLayer::AddComboStarFlyEffect(int hundredths, Vec2 from, Vec2 to) {
    // Progress grows piece by piece as the stars land, not when the flight starts.
    flyPieces(kStarBurst, hundredths, {*this, nullptr, from, to},
              [this](int share) { return act::call([this, share] { earnedProgress_ += share; }); });
}
