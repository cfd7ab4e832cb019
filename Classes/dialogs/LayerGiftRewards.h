// Shows a gift of up to three goods. Its one button grants them, and then the opener's callback runs.
//
//     openDialog<LayerGiftRewards>(*this, GoodsPairs{GoodType::Coins, 500, SkillId::Bomb, 1})->setEndAniCallFunc(...);
#pragma once

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerGiftRewards : public LayerBase {
public:
    explicit LayerGiftRewards(const GoodsPairs& goods) : rewards_(rewardsIn(goods)) {}

    bool init() override;

private:
    void showGoods();
    void getRewardGoods();

    std::vector<Reward> rewards_;
};
