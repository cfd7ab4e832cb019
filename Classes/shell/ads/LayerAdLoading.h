// The short overlay that leads into an interstitial advertisement.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerAdLoading : public LayerBase {
public:
    // `continuation`, which may be empty, runs after the advertisement; at once when none is wanted or ready.
    static void ShowAdLoading(engine::Node& parent, bool wanted, Callback continuation);

    bool init() override;

private:
    void showAd();
    void leave();

    Callback continuation_;
};
