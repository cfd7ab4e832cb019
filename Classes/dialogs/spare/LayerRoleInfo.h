// The player's statistics and items, with a way to the booster pack.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerRoleInfo : public LayerBase {
public:
    bool init() override;
    void update(float /*dt*/) override { updateShowData(); }

private:
    void updateShowData();
    void ShowBuyBoosters();
};
