// Says which crop unlocks the star box.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapBoxLock : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
};
