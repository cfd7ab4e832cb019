// Announces a crop that has just been unlocked.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapCrop : public LayerBase {
public:
    // An index into CropNames.
    explicit LayerMapCrop(int crop) : crop_(crop) {}

    bool init() override;

private:
    int crop_;
};
