// The menu of a running level: music, sound, and the way out. The level goes on behind it.
#pragma once

#include "shell/ui/SoundSwitchDialog.h"

class LayerLevelPause : public SoundSwitchDialog {
public:
    bool init() override;

private:
    void ShowExitGame();
};
