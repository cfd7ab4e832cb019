// Explains the star box's tiers, and points at the one that it has reached.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapBoxStar : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
};
