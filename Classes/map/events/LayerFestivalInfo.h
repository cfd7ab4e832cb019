// The dates and rules of this month's festival.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerFestivalInfo : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
};
