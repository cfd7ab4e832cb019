// Asks for the player's consent to the privacy policy and the terms of use. Accepting opens the home screen.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerPrivacy : public LayerBase {
public:
    bool init() override;

private:
    void accept();
};
