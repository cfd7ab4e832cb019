// The lucky wheel: one free spin, and one more for a video. The opener's callback runs when it closes.
#pragma once

#include <memory>

#include "dialogs/Rewards.h"
#include "shell/ui/Flights.h"
#include "shell/ui/LayerBase.h"

class LayerLuckyDraw : public LayerBase {
public:
    static engine::Scene* createScene();
    // `spent`, if given, runs as the free spin's prize is claimed, which owes it to the player from then on.
    explicit LayerLuckyDraw(Callback spent = {}) : spent_(std::move(spent)) {}

    bool init() override;
    void update(float dt) override;

    // Keeps a video's outcome for the wheel to collect.
    static void onRewardVideoAdResult(bool success, RewardVideoId id) { RewardVideoPoll::arrive(success, id); }
    // A watched video spins once more.
    void ToBuyAnotherOneSuccess();

private:
    static constexpr int kIdle = -1;

    struct Sector {
        engine::Node* light;
        engine::RefPtr<engine::Timeline> lightTimeline;
        engine::Node* prize;
    };

    void btLogicSpin();
    void updataShowLight();
    void EndOfSpin();
    void onClaim();
    void btLogicClaim(const std::shared_ptr<OwedReward>& debt);
    // Unless it was paid already, as the game went away.
    void getRewardGift(Reward prize, OwedReward& debt);
    void offerAnotherSpinOrClose();
    void BtBuyOnceByVideo();
    void RewardVideoLogic();

    std::vector<Sector> sectors_;
    int litSector_ = kIdle;  // The one under the pointer, from the first spin on.
    bool offersExtraSpin_ = true;
    Callback spent_;
};
