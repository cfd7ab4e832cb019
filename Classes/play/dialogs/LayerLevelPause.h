// The menu of a running level: music, sound, and the way out. The level goes on behind it.
#pragma once

#include "shell/ui/SoundSwitchDialog.h"

class LayerLevelPause : public SoundSwitchDialog {
public:
    bool init() override;
    // Button 0 closes, 1 and 2 switch the music and the sound, 3 asks whether to quit the level.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;

private:
    void ShowExitGame();
};
