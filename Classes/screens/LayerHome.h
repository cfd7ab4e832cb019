// The title screen. While its bar fills, the game takes its settings from the host and warms up.
#pragma once

#include "engine/ui/LoadingBar.h"
#include "shell/RemoteConfig.h"
#include "shell/ui/LayerBase.h"

class LayerHome : public LayerBase {
public:
    static constexpr std::string_view kFile = "Scene_ui_home.csb";

    // Covers `parent` with a new home screen, and starts the music.
    static void openOver(engine::Node& parent);

    static void loadRemoteData();
    // One key each, as loadRemoteData() reads it; they give false for the host's "null".
    static bool parseplayertype(std::string_view text) { return RemoteConfig::parsePlayerType(text); }
    static bool parsequitgame(std::string_view text) { return RemoteConfig::parseSwitchOf("inter_exit_game", text); }
    static bool parsequitlevel(std::string_view text) { return RemoteConfig::parseSwitchOf("inter_level_quit", text); }
    static bool parseharvestreward(std::string_view text) {
        return RemoteConfig::parseSwitchOf("inter_harvest_reward", text);
    }
    static bool parseshopexit(std::string_view text) { return RemoteConfig::parseSwitchOf("inter_shop_exit", text); }
    static bool parsesettingexit(std::string_view text) {
        return RemoteConfig::parseSwitchOf("inter_setting_exit", text);
    }
    static bool parsegoldenexit(std::string_view text) {
        return RemoteConfig::parseSwitchOf("inter_golden_exit", text);
    }
    static bool parseachievementexit(std::string_view text) {
        return RemoteConfig::parseSwitchOf("inter_achievement_exit", text);
    }
    static bool parsetaskexit(std::string_view text) { return RemoteConfig::parseSwitchOf("inter_task_exit", text); }
    // Hears the outcome of every video, long after the home screen has gone. RewardVideoPoll collects it.
    static void onRewardVideoAdResult(bool success, RewardVideoId id);

    bool init() override;
    void update(float dt) override;

private:
    engine::LoadingBar* bar_ = nullptr;
    int frames_ = 0;
};
