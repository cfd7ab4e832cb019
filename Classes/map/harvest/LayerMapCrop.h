// Announces a crop that has just been unlocked.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapCrop : public LayerBase {
public:
    // A node that holds the dialog's pictures for that crop, for an opener to load them ahead.
    static engine::Node* loadPictures(int crop);

    // An index into CropNames.
    explicit LayerMapCrop(int crop) : crop_(crop) {}

    // With the first crop.
    static engine::Scene* createScene();
    bool init() override;
    // Another crop's, for a dialog not yet initialised.
    bool init(int crop);

private:
    int crop_;
};
