// A pack of coins and boosters, for a video.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerShopBoosters : public LayerBase {
public:
    bool init() override;

private:
    void BtBuyItemByVideo();
    void ShowAddCoin();
};
