// Shows a gift of up to three goods. Its one button grants them, and then the opener's callback runs.
//
//     openDialog<LayerGiftRewards>(*this, GoodsPairs{GoodType::Coins, 500, SkillId::Bomb, 1})->setEndAniCallFunc(...);
#pragma once

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerGiftRewards : public LayerBase {
public:
    static engine::Scene* createScene();
    // Only the base: no goods and nothing to see.
    using LayerBase::init;
    // `debt` is for an opener that has marked the gift as taken already: see owe().
    bool init(const GoodsPairs& goods, std::shared_ptr<OwedReward> debt = {});

    // The add-time item's flight over the opener, and its landing.
    void addFlyAccTime() { flyAddTime(*getParent(), addTimeLanding()); }
    static void addFlyAccTimeData() { startAddTimeBonus(); }

private:
    void showGoods();
    void getRewardGoods();

    std::vector<Reward> rewards_;
    std::shared_ptr<OwedReward> debt_;
};
