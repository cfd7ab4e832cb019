// Saves and loads the player's lasting state. The main file holds everything but the levels from index 3000 on, which
// lie in the second.
#pragma once

#include <optional>

#include "shell/save/SaveFile.h"

class uiRms {
public:
    // Called once, by uiData::Ins(). Without a save, a new player's values stay.
    static void readRMS();

    // Call it after changing lasting state. A failure is logged and leaves the last save whole.
    static void writeRMS();

private:
    static std::optional<SaveFile> readRMS_V2();
    static SaveFile writeRMS_V2();
};
