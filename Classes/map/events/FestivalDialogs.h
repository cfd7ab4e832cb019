// The festival's two small dialogs.
#pragma once

#include "shell/ui/LayerBase.h"

// Today's new levels are used up. Both its buttons leave the festival.
class LayerExitDayEnd : public LayerBase {
public:
    bool init() override;

private:
    void leaveFestival();
};

// The world map's invitation to the festival.
class LayerFestivalWelcom : public LayerBase {
public:
    bool init() override;

private:
    void gotoShowLayerMapLoop();
};
