// The title screen. While its bar fills, the game takes its settings from the host and warms up.
#pragma once

#include "engine/ui/LoadingBar.h"
#include "shell/ui/LayerBase.h"

class LayerHome : public LayerBase {
public:
    static constexpr std::string_view kFile = "Scene_ui_home.csb";

    // Covers `parent` with a new home screen, and starts the music.
    static void openOver(engine::Node& parent);

    static void loadRemoteData();
    // Hears the outcome of every video, long after the home screen has gone. RewardVideoPoll collects it.
    static void onRewardVideoAdResult(bool success, RewardVideoId id);

    bool init() override;
    void update(float dt) override;

private:
    engine::LoadingBar* bar_ = nullptr;
    int frames_ = 0;
};
