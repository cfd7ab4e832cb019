// The shelves of twenty medals, one for each of the first reward cups on the world map.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerAchieve : public LayerBase {
public:
    static engine::Scene* createScene();
    static constexpr int kNoLevel = 9999;

    // Gives the medals that are not earned yet the level numbers of the cups that are not collected yet, in order.
    // Returns the first of those numbers, or kNoLevel.
    static int getNextOpenLv();

    bool init() override;

    void uiExitActionEnd(engine::Node* /*sender*/) { close(); }

private:
    void showMedal(engine::Button& medal, size_t slot);
    void menuItemslvCallback(size_t slot);
    void ShowAlarmText(int levelNumber);
};
