// Shown when a level is lost: the coins that were collected, and the choice of the map or another try.
#pragma once

#include "play/dialogs/CoinTally.h"
#include "shell/ui/LayerBase.h"

class LayerLevelLose : public LayerBase {
public:
    bool init() override;
    void update(float) override { updateShowData(); }
    // One frame's counting of the coins.
    void updateShowData() { tally_.step(); }

    // Buttons 0 and 1 go back to the map, button 2 tries the level again.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;

private:
    void AniActionInEndLogic() override {
        tally_.release();
        scheduleUpdate();
    }

    void gotoSceneMap();
    void gotoSceneMapRetry();

    CoinTally tally_;
};
