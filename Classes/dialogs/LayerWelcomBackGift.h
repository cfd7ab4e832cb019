// The present for a player who has stayed away for some days. The login calendar follows it.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerWelcomBackGift : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;

private:
    void collectGifts();
    void AniActionOutEndLogic() override;
};
