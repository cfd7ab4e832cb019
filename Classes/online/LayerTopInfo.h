// Explains the weekly contest.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerTopInfo : public LayerBase {
public:
    static engine::Scene* createScene();
    // The first time only, the explanation opens by itself over `board`, and leads on to the choice of a name.
    static void introduce(engine::Node& board);

    bool init() override;

    // Both buttons leave the same way.
    void BtLogicClose();
    void BtlogicGo() { BtLogicClose(); }

private:
    void checkShowRename();
};
