// The menu of a running level: music, sound, and the way out. The level goes on behind it.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerLevelPause : public LayerBase {
public:
    bool init() override;

private:
    void toggleMusic();
    void toggleSound();
    // Applies the two settings, and shows them on their buttons.
    void modifyBtPic();
    void ShowExitGame();
};
