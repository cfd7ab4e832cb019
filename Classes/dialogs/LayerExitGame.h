// Asks whether to leave the game, and saves before it does.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerExitGame : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;

private:
    static void BtExitGame();
};
