// The hourly harvest: coins for the crops and the levels reached, doubled for a video.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapHarvest : public LayerBase {
public:
    static constexpr int kCoinsPerCrop = 50;

    static engine::Scene* createScene();
    bool init() override;
    // The coins of one harvest: those of the crops, and of the furthest level open.
    static int harvestAmount();

    // Keeps a video's outcome for the pop-up to collect.
    static void onRewardVideoAdResult(bool success, RewardVideoId id) { RewardVideoPoll::arrive(success, id); }

private:
    void onTouchEnded(const engine::Touch& touch) override;
    void collectDouble();
    void BtBuyDoubleByVideo();
    void RewardVideoLogic();
    void ToCollectSuccess(int multiplier);

    int amount_ = 0;
    engine::Node* amountLabel_ = nullptr;
};
