// Hands over the gifts in the reward cup of a world level.
#pragma once

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerMapReward : public LayerBase {
public:
    static engine::Scene* createScene();
    // The page's value is kept, and tells nothing.
    explicit LayerMapReward(int level = 0, int page = 0) : level_(level), page_(page) {}

    bool init() override;
    // For another level, on a page not yet initialised.
    bool init(int level, int page);

private:
    Reward gift(int place) const;
    void showGift(int place);
    void rewardGoodLogic();

    int level_;
    int page_;
    // The cup is marked as collected before the page opens.
    std::shared_ptr<OwedReward> debt_;
};
