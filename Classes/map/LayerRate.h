// Asks the player to rate the game in the store.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerRate : public LayerBase {
public:
    // Opens it unasked, which counts against the limits on prompts.
    static void prompt(engine::Node& opener);

    static engine::Scene* createScene();
    bool init() override;

private:
    static void rate();
};
