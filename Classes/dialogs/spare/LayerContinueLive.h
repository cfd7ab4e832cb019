// Offers a video for playing on, against a countdown. Whoever opens it collects the video's outcome.
#pragma once

#include "engine/audio/Audio.h"
#include "shell/ui/LayerBase.h"

class LayerContinueLive : public LayerBase {
public:
    bool init() override;
    void update(float /*dt*/) override { updateShowScore(); }
    void onExit() override;

private:
    void updateShowScore();
    void ShowADContinueVideo();

    engine::audio::Id alarm_ = engine::audio::kFailed;
};
