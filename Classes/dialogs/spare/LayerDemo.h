// The least that a dialog is, with a button in each of its layout groups. Start a new one from here.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerDemo : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
};
