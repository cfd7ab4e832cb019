/*
 * Spins a wheel of eight sectors, reads the prize off the wheel's final rotation and pays it when
 * the player claims. litSector_ carries the state: kIdle allows a spin, and otherwise it holds the
 * sector under the pointer, which is also the index of the prize. After the first claim a second
 * spin is offered for a video, and after the next claim the dialog closes.
 */
#include "map/LayerLuckyDraw.h"

#include "bridge/HostBridge.h"
#include "dialogs/Rewards.h"
#include "engine/actions/Actions.h"
#include "shell/Tools.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// By sector. The wheel's node file shows the same.
constexpr Reward LuckyWheelPrizes[] = {
    {GoodType::AddTime, 1}, {SkillId::FreeEntry, 2}, {SkillId::CoinDoubler, 2}, {GoodType::Coins, 3500},
    {SkillId::Rainbow, 3},  {SkillId::FreeEntry, 4}, {SkillId::CoinDoubler, 3}, {GoodType::Coins, 9500},
};
constexpr int kSectorCount = std::size(LuckyWheelPrizes);

constexpr int kFullTurn = 360;
constexpr int kTurns = 5;
constexpr float kSpinSeconds = 6;
constexpr Vec2 kCoinsFrom{360, 0};

constexpr int kSpinButton = 0;
constexpr int kWheelButton = 1;
constexpr int kClaimButton = 2;

int drawStopAngle() {
    constexpr int kNudge = 10, kNudgedOfEight = 5;
    // Five whole turns make 1800 degrees, and the random part decides where the wheel ends. A draw
    // of 100 gives 1900.
    const int angle = kTurns * kFullTurn + Tools::getRandomInt(kFullTurn);
    return angle % kSectorCount < kNudgedOfEight ? angle + kNudge : angle;
}

}  // namespace

bool LayerLuckyDraw::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_luckydraw.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { btLogicSpin(); }, [this] { btLogicSpin(); }, [this] { onClaim(); }});
    bindButtons(downGroup(), {[this] { BtBuyOnceByVideo(); }, [this] { close(); }});
    RewardVideoLogic();
    button(kClaimButton).setVisible(false);
    downGroup().setVisible(false);

    Node& face = rootNode->require("Node_lucky");
    for (int k = 0; k < kSectorCount; ++k) {
        Node& light = face.require(fmt::format("ProjectNode_color_{}", k));
        light.setVisible(false);
        // Index k ties together the light, the prize table and the picture, which is named from 1:
        // sector 0 has Prize_1. All three have to keep the same order.
        sectors_.push_back({&light, &uiTools::playTimeLineAni(light, "res/ui_wheel/Node_wheel_light_0.csb", true),
                            &face.require(fmt::format("Prize_{}", k + 1))});
    }
    playSound(SoundEffect::DialogOpen);
    scheduleUpdate();
    return true;
}

void LayerLuckyDraw::update(float /*dt*/) {
    updataShowLight();
}

void LayerLuckyDraw::btLogicSpin() {
    // Both the spin button and the wheel itself lead here. The sector stays set through the spin
    // and the claim, so further taps do nothing until ToBuyAnotherOneSuccess resets it.
    if (litSector_ != kIdle) return;
    // A spin won by video passes through here too, so it also counts towards the daily task.
    DataTaskDaily::alterTaksCount(DailyTaskId::SpinWheel, 1);
    HostBridge::trackEvent("fortune_wheel");
    for (const Sector& sector : sectors_) sector.lightTimeline->play("animation0", true);
    // Leaving kIdle is what lets updataShowLight work, and it has to happen before the call below.
    litSector_ = 0;
    updataShowLight();
    button(kWheelButton)
        .runAction(
            act::sequence(act::ease(Ease::ExpoOut, act::spinTo(kSpinSeconds, static_cast<float>(drawStopAngle()))),
                          act::call([this] { EndOfSpin(); })));
}

void LayerLuckyDraw::updataShowLight() {
    if (litSector_ == kIdle) return;
    // Whole degrees within one turn, scaled to sectors of 45 degrees. A rotation of 1900 leaves
    // 100, and 100 * 8 / 360 is 2. Multiplying before dividing keeps the integer division from
    // losing the sector.
    const int underPointer =
        static_cast<int>(button(kWheelButton).getRotation()) % kFullTurn * kSectorCount / kFullTurn;
    // Stores the new sector and compares the old one in a single step, so the tick sounds only
    // when the pointer enters another sector.
    if (std::exchange(litSector_, underPointer) != underPointer) playSound(SoundEffect::WheelTick);
    for (int k = 0; k < kSectorCount; ++k) sectors_[k].light->setVisible(k == litSector_);
}

void LayerLuckyDraw::EndOfSpin() {
    for (const Sector& sector : sectors_) sector.lightTimeline->play("animation1", false);
    playSound(SoundEffect::WheelStop);
    button(kSpinButton).setVisible(false);
    button(kClaimButton).setVisible(true);
}

void LayerLuckyDraw::onClaim() {
    // Hidden before anything else, so a second tap cannot owe the same prize twice.
    button(kClaimButton).setVisible(false);
    // The marker is spent and an interstitial may send the game away, so the prize is owed from the tap on.
    afterInterstitial(ExitAd::LuckyWheel, [this, debt = owe({LuckyWheelPrizes[litSector_]})] { btLogicClaim(debt); });
    // Emptied before it is called, so the claim after an extra spin does not run it again.
    if (const Callback spent = std::exchange(spent_, nullptr)) spent();
}

void LayerLuckyDraw::btLogicClaim(const std::shared_ptr<OwedReward>& debt) {
    playSound(SoundEffect::CollectSuccess);
    Node& picture = *sectors_[litSector_].prize;
    uiTools::playPaticeChildTo(picture, "res/lizi/shengji3.plist");
    // The picture swells and settles for half a second, and only then is the prize granted and the
    // next step chosen.
    picture.runAction(act::sequence(act::scaleTo(0.2f, 1.2f), act::delay(0.1f), act::scaleTo(0.2f, 1),
                                    act::call([this, prize = LuckyWheelPrizes[litSector_], debt] {
                                        getRewardGift(prize, *debt);
                                        offerAnotherSpinOrClose();
                                    })));
}

void LayerLuckyDraw::getRewardGift(Reward prize, OwedReward& debt) {
    // Grants only if the debt can still be taken over, so a prize already settled elsewhere is not
    // paid here as well.
    if (debt.takeOver()) grantReward(prize, *getParent(), mapActions(), kCoinsFrom);
}

void LayerLuckyDraw::offerAnotherSpinOrClose() {
    // Clears the offer as it reads it, so the extra spin comes up once and the following claim
    // closes the dialog.
    if (std::exchange(offersExtraSpin_, false)) {
        downGroup().setVisible(true);
    } else {
        close();
    }
}

void LayerLuckyDraw::BtBuyOnceByVideo() {
    requestVideo(RewardVideoId::WheelSpin, "VideoOnceMore");
}

void LayerLuckyDraw::RewardVideoLogic() {
    onVideoWatched(RewardVideoId::WheelSpin, [this] { ToBuyAnotherOneSuccess(); });
}

void LayerLuckyDraw::ToBuyAnotherOneSuccess() {
    // A video that ends late must not spin away a prize that has not been claimed.
    if (litSector_ != kIdle && !downGroup().isVisible()) return;
    // btLogicSpin refuses to start unless the wheel is idle, so the last sector has to be cleared
    // first.
    litSector_ = kIdle;
    downGroup().setVisible(false);
    btLogicSpin();
}

engine::Scene* LayerLuckyDraw::createScene() {
    return engine::sceneWith(engine::create<LayerLuckyDraw>());
}
