// The game's calls into its host. Engine thread only. Without a host every call is skipped, and reads as false, 0 or
// "".
#pragma once

#include <string>
#include <string_view>

#include "bridge/Host.h"

class HostBridge {
public:
    // What getConfig gives when the host has no answer.
    static constexpr std::string_view kNoConfig = "{}";

    // Makes a host the game's host for as long as this object lives.
    class Connection {
    public:
        explicit Connection(Host& host);
        Connection(const Connection&) = delete;
        ~Connection();

    private:
        Host* previous_;
    };

    // The detail is a key and a value, joined by a comma.
    static void trackEvent(std::string_view name, std::string_view detail = "default,default");

    static void showBanner(std::string_view placement = "default", int position = 4);
    static void closeBanner();

    static bool hasRewardAd();
    // The outcome arrives later through ZelSDK::rewardAdCallback_, or never.
    static void showRewardAd(RewardVideoId id, std::string_view placement = "default");

    // Interstitials.
    static bool hasFull(std::string_view placement = "passlevel");
    static void loadFullAd(std::string_view placement = "passlevel");
    static void showFullAd(std::string_view placement = "passlevel");

    static std::string getConfig(HostConfigId id, std::string_view fallback = kNoConfig);
    static int getRemoteConfigInt(std::string_view key);
    static bool getRemoteConfigBoolean(std::string_view key);
    static std::string getRemoteConfigString(std::string_view key);

    static void rate();
    static void onQuit();
};
