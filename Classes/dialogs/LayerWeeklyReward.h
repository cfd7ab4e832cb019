// The player's final rank in the weekly contest, and its reward, which waits until it is claimed.
#pragma once

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerWeeklyReward : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;

    // What the contest is.
    void ShowLayerWeeklyInfo();

private:
    void claim();

    Reward coins_;
    Reward rainbows_;
};
