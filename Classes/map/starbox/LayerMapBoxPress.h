// Counts the stars of the last win into the star box, along a bar to its next tier, and then leaves by itself.
#pragma once

#include "map/MapWidgets.h"
#include "shell/ui/LayerBase.h"

class LayerMapBoxPress : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;

    // The bubble on the map that counts along.
    void setItemBoxPress(ObjBoxPress* widget);

private:
    void AniActionInEndLogic() override;

    void step();
    void updateShowData();

    engine::RefPtr<ObjBoxPress> widget_;  // May be null.
    bool counting_ = false;
    float secondsToStep_ = 0;
    int shownPercent_ = 0;
};
