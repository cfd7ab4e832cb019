// A dialog whose button 1 is the music switch, and whose button 2 is the sound switch.
#pragma once

#include "shell/ui/LayerBase.h"

class SoundSwitchDialog : public LayerBase {
protected:
    void toggleMusic();
    void toggleSound();
    // Shows both switches, and puts them into effect.
    void modifyBtPic();
};
