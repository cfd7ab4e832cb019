// The hourly harvest: coins for the crops and the levels reached, doubled for a video.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapHarvest : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;

private:
    void onTouchEnded(const engine::Touch& touch) override;
    void collectDouble();
    void ToCollectSuccess(int multiplier);

    int amount_ = 0;
    engine::Node* amountLabel_ = nullptr;
};
