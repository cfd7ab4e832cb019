// The host of tests and of the driver: it notes every call, answers as it is told to, and uses no thread, clock or
// network. It is the game's host for as long as it lives.
#pragma once

#include <deque>
#include <iosfwd>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "bridge/HostBridge.h"
#include "host/config/HostConfig.h"

class RecordingHost final : public Host {
public:
    struct Call {
        using Argument = std::variant<int, std::string>;

        std::string name;
        std::vector<Argument> args;

        // As in: showBanner(default, 4)
        std::string text() const;
        bool operator==(const Call&) const = default;
    };

    explicit RecordingHost(HostConfig config = {}) : config(std::move(config)) {}

    HostConfig config;
    std::map<HostConfigId, std::string> hostValues = {{HostConfigId::CountryCode, "US"},
                                                      {HostConfigId::AppVersion, "1.0"},
                                                      {HostConfigId::UserId, "recorded-player"}};
    // Names of the operations that this host lacks. Calls to them are not noted.
    std::set<std::string, std::less<>> missing;
    // A video's outcome reaches the game at the end of this frame, counted from the request.
    int videoFrames = 2;

    // The most calls that it keeps, for a long run: past that the oldest go, and are only counted.
    size_t keptCalls = std::numeric_limits<size_t>::max();

    // The calls since the last takeCalls, oldest first, and how many before them were dropped.
    const std::deque<Call>& calls() const { return calls_; }
    int droppedCalls() const { return dropped_; }
    std::vector<Call> takeCalls();
    int count(std::string_view name) const;
    // The analytics events among them, each as "name detail".
    std::vector<std::string> events() const;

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
    // False when the operation is missing.
    template <class... Args>
    bool note(std::string_view name, Args... args);

    std::deque<Call> calls_;
    int dropped_ = 0;
    HostBridge::Connection connection_{*this};
};

std::ostream& operator<<(std::ostream& out, const RecordingHost::Call& call);
