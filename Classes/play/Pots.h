// The five pots along the bottom of the screen. Each scores what falls into it, by the value in its node's tag.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "play/PlayTypes.h"

class Pots {
public:
    void init(engine::Node& root);

    bool isInFever() const { return fever_ != FeverMode::Off; }
    void setFever(FeverMode mode);

    static void showPotLight(engine::Node& pot);

private:
    FeverMode fever_ = FeverMode::Off;
    std::vector<engine::Node*> tops_;  // Lids, which stay open.
};
