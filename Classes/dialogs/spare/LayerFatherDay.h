// How far the festival has come: its newest level can be played from here, and after the last its reward claimed.
// The game is in festival mode for as long as this is open.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerFatherDay : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
    void update(float /*dt*/) override { updateShowData(); }

private:
    void updateShowData();
    void getRewardGoods();
};
