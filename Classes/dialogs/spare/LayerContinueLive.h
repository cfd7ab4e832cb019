// Offers a video for playing on, against a countdown. Whoever opens it collects the video's outcome.
#pragma once

#include "engine/audio/Audio.h"
#include "shell/ui/LayerBase.h"

class LayerContinueLive : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
    void update(float /*dt*/) override { updateShowScore(); }
    void onExit() override;

    void ToContinueLiveSuccess() { close(); }
    void ToContinueLiveFail() { close(); }
    void uiExitActionEnd(engine::Node* /*sender*/) { close(); }
    // Shrinks away, with the alarm silenced first.
    using LayerBase::menuCloseCallback;
    void menuCloseCallback();

private:
    void EndOfTimeAni();
    void updateShowScore();
    void ShowADContinueVideo();
    void stopAlarm();

    engine::audio::Id alarm_ = engine::audio::kFailed;
};
