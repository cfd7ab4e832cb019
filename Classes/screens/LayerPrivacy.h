// Asks for the player's consent to the privacy policy and the terms of use. Accepting opens the home screen.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerPrivacy : public LayerBase {
public:
    static constexpr std::string_view kFile = "Scene_ui_privacypolicy.csb";

    bool init() override;

private:
    void accept();
};
