// The settings: music and sound, rating the game, and its pages on the web.
#pragma once

#include "shell/ui/SoundSwitchDialog.h"

class LayerMapSet : public SoundSwitchDialog {
public:
    static engine::Scene* createScene();
    bool init() override;

    // Over the settings.
    void ShowLayerRate();
    void ShowExitGame();
};
