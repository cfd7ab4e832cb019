// The scene in which the current level is played: a physics world with one play layer in it.
#pragma once

#include "engine/scene/Scene.h"

class LayerBubbleRun {
public:
    // Null when no level is current.
    static engine::Scene* createScene();
};
