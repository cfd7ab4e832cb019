// How far the festival has come: its newest level can be played from here, and after the last its reward claimed.
// The game is in festival mode for as long as this is open. Nothing opens it at present.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerFatherDay : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
    void update(float /*dt*/) override { updateShowData(); }

    // Plays the newest festival level, as the play button does.
    void gotoSceneLevel();

private:
    void updateShowData();
    void getRewardGoods();

    int reached_ = 0;  // The newest festival level, as it was when the pop-up opened.
};
