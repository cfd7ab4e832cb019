// Asks whether the player really wants to quit the running level.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerExitLevel : public LayerBase {
public:
    bool init() override;

private:
    void quit();
    static void BtExitLevel();
};
