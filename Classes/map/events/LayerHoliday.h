// A short festival: one list of thirty levels, with six gifts along it. Nothing opens it at present.
#pragma once

#include <array>

#include "engine/ui/ScrollView.h"
#include "shell/ui/LayerBase.h"

class LayerHoliday : public LayerBase {
public:
    // The level numbers of the gifts.
    static constexpr std::array<int, 6> rewardLv = {6, 10, 15, 21, 26, 31};

    bool init() override;
    void update(float) override { updateShowData(); }

    static void gotoSceneLevel(int level);

private:
    engine::Node& levelNode(int level) const;
    void loadLevels();
    void scrollToCursor();
    void giveWaitingGift();
    void updateShowData();

    engine::ScrollView* list_ = nullptr;
};
