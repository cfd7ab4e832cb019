// The host on a desktop: no advertisements, analytics only in the debug log, and leaderboards that work out of the box.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "bridge/HostBridge.h"
#include "host/config/HostConfig.h"

namespace leaderboard {
class Service;
}

// It is the game's host for as long as it lives. Make it once the writable directory is set: the installation id and
// the local leaderboard are kept there.
class DesktopHost final : public Host {
public:
    struct Options {
        HostConfig config;  // See HostConfig::load.
        // Overrides the build's address. With neither, the host runs the service itself, on a free loopback port.
        std::string leaderboardUrl;
        // Must end the program the way that closing the window does, which saves.
        std::function<void()> quit;
        std::function<void(const std::string& link)> openLink;
        std::chrono::milliseconds videoLength{600};
    };

    explicit DesktopHost(Options options);
    ~DesktopHost() override;

    void trackEvent(std::string_view name, std::string_view detail) override;
    void showBanner(std::string_view placement, int position) override;
    void closeBanner() override;
    bool hasRewardAd() override;
    void showRewardAd(std::string_view placement, RewardVideoId id) override;
    bool hasFull(std::string_view placement) override;
    void loadFullAd(std::string_view placement) override;
    void showFullAd(std::string_view placement) override;
    std::optional<std::string> getConfig(HostConfigId id) override;
    int getRemoteConfigInt(std::string_view key) override;
    bool getRemoteConfigBoolean(std::string_view key) override;
    std::string getRemoteConfigString(std::string_view key) override;
    void rate() override;
    void onQuit() override;

private:
    void connectLeaderboard();
    void playVideos(std::stop_token stop);

    const Options options_;
    const std::optional<std::string> installationId_;
    const std::string builtInLeaderboardUrl_;
    std::unique_ptr<leaderboard::Service> localService_;

    std::mutex videoMutex_;
    std::condition_variable_any videoRequested_;
    std::deque<RewardVideoId> videos_;
    std::jthread videoThread_;

    HostBridge::Connection connection_{*this};
};
