// Introduces the bird house on the player's first visit.
#pragma once

#include "dialogs/Rewards.h"
#include "shell/ui/LayerBase.h"

class LayerBirdNews : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;

    // The add-time item's flight over the opener, and its landing, which tell analytics nothing.
    void addFlyAccTime() { flyAddTime(*getParent(), addTimeLanding(), nullptr, ItemUseReport::None); }
    static void addFlyAccTimeData() { startAddTimeBonus(ItemUseReport::None); }
};
