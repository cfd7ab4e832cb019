// Sells three of one power-up, and chooses it for the next level.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapBuyPower : public LayerBase {
public:
    // One of the first four PowerUpIds.
    explicit LayerMapBuyPower(int powerUp) : powerUp_(powerUp) {}
    bool init() override;

private:
    int price() const;
    void buy();

    int powerUp_;
};
