// The first screen. It loads the player and registers them with the leaderboard, then gives way to the home screen,
// by way of the privacy consent until that has been given.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerLogo : public LayerBase {
public:
    static void loginLeader();

    bool init() override;
    void update(float dt) override;

private:
    int frames_ = 0;
};
