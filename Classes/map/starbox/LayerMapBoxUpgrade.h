// Shows the star box turning into that of the next tier, and then leaves by itself. The opener raises the tier.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapBoxUpgrade : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;

private:
    void AniActionInEndLogic() override;
    void AniActionHoldEndLogic() override { AniActionOut(); }
};
