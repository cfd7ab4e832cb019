// Hands over the gifts in the reward cup of a world level.
#pragma once

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerMapReward : public LayerBase {
public:
    static engine::Scene* createScene();
    explicit LayerMapReward(int level) : level_(level) {}

    bool init() override;

private:
    Reward gift(int place) const;
    void showGift(int place);
    void rewardGoodLogic();

    int level_;
    // The cup is marked as collected before the page opens.
    std::shared_ptr<OwedReward> debt_;
};
