// Introduces the bird house on the player's first visit.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerBirdNews : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
};
