// Sells three of one power-up, and chooses it for the next level.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapBuyPower : public LayerBase {
public:
    // One of the first four PowerUpIds.
    explicit LayerMapBuyPower(int powerUp) : powerUp_(powerUp) {}
    bool init() override;
    // For another power-up, on a dialog not yet initialised.
    bool init(int powerUp);

private:
    int price() const;
    void buy();

    int powerUp_;
};
