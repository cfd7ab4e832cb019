// The current mission: its board while it is under way, and its gift once it is done.
// Neither opens before the first mission has been given.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMission : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
    void update(float /*dt*/) override { updateShowData(); }

private:
    void updateShowData();
};

// Pays the rewards, and starts the next mission.
class LayerMissionReward : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;

private:
    void getRewardGoods();
};
