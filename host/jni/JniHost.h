// A Java application as the host: each operation is the static method of the same name on its bridge class, looked up
// at every call. A method that is missing, or throws, is logged and gives the default.
#pragma once

#include <jni.h>

#include "bridge/HostBridge.h"

// It is the game's host for as long as it lives. The thread that uses it need not be one of Java's.
class JniHost final : public Host {
public:
    JniHost(JNIEnv& env, jclass bridgeClass);
    ~JniHost() override;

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
    // The Java signature follows from the C++ types.
    template <class Result = void, class... Args>
    Result call(const char* method, Args... args);

    JavaVM* vm_ = nullptr;
    jclass bridgeClass_;  // A global reference: a native thread could not find the application's classes by name.
    HostBridge::Connection connection_{*this};
};
