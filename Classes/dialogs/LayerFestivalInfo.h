// The dates and rules of this month's festival.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerFestivalInfo : public LayerBase {
public:
    bool init() override;
};
