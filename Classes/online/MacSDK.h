// Look-ups in the optional default configuration that ships with the game, "raw/default.json". Engine thread only.
#pragma once

#include "shell/Json.h"

class MacSDK {
public:
    // The member of "remoteconfig" with that name, or else the value at that dotted path; a missing value when there
    // is neither. Without a key: "remoteconfig" itself, or JSON null when the file has none.
    static Json getRemoteConfig(const char* key);
};
