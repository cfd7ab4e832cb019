// How a host without an advertisement network behaves, and the file that changes it (docs/online.md).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct HostConfig {
    enum class Video { Succeeds, Fails, Unavailable };
    using RemoteValue = std::variant<int, bool, std::string>;
    using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

    // The defaults, changed by what the file says. Logs why, and gives nothing, when it is missing or has a mistake.
    static std::optional<HostConfig> load(const std::filesystem::path& file);

    // The values that leave the game as it is built.
    static RemoteValues defaultRemoteValues();

    // 0, false or "" for a key that is unknown or of another type.
    template <class T>
    T remoteValue(std::string_view key) const {
        const auto found = remote.find(key);
        const T* value = found == remote.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T();
    }

    RemoteValues remote = defaultRemoteValues();
    Video rewardedVideo = Video::Succeeds;
    bool interstitials = false;
    std::string storeLink;
};
