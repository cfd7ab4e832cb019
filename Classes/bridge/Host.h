// The application that the game runs inside: advertisements, analytics, configuration, rating and quitting.
// The game reaches it through HostBridge, on the engine thread only; it answers through ZelSDK, from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bridge/RewardVideoId.h"

enum class HostConfigId {
    CountryCode = 7,
    AppVersion = 8,
    UserId = 11,  // Unique to the installation. It is the leaderboard account's only credential: never log it.
};

// A host that lacks an operation skips it, and answers false, 0, "" or no value.
class Host {
public:
    virtual ~Host() = default;

    virtual void trackEvent(std::string_view name, std::string_view detail) = 0;

    virtual void showBanner(std::string_view placement, int position) = 0;
    virtual void closeBanner() = 0;

    virtual bool hasRewardAd() = 0;
    // The outcome goes to ZelSDK::postRewardAdResult.
    virtual void showRewardAd(std::string_view placement, RewardVideoId id) = 0;

    virtual bool hasFull(std::string_view placement) = 0;
    virtual void loadFullAd(std::string_view placement) = 0;
    virtual void showFullAd(std::string_view placement) = 0;

    virtual std::optional<std::string> getConfig(HostConfigId id) = 0;
    virtual int getRemoteConfigInt(std::string_view key) = 0;
    virtual bool getRemoteConfigBoolean(std::string_view key) = 0;
    virtual std::string getRemoteConfigString(std::string_view key) = 0;

    virtual void rate() = 0;
    virtual void onQuit() = 0;
};
