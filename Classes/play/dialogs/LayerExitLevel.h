// Asks whether the player really wants to quit the running level.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerExitLevel : public LayerBase {
public:
    bool init() override;
    // Buttons 0 and 1 stay in the level, button 2 quits it.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;

private:
    void quit();
    static void BtExitLevel();
};
