/*
 * Reads a JSON file into a HostConfig in two passes: setSetting checks and stores the top-level
 * members, then setRemoteValue lays the members of "remoteConfig" over the default remote values.
 * Both report a bad member by returning false, and load stops at the first one. The changes go
 * into a local object, so a file with a mistake leaves nothing half applied.
 */
#include "host/config/HostConfig.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "shell/Json.h"

namespace {

// Leaves the target as it was when there is no value. Target and T are separate types so that a
// RemoteValue can take an int, a bool or a string.
template <class Target, class T>
bool assign(Target& target, std::optional<T> value) {
    if (value) target = std::move(*value);
    return value.has_value();
}

std::optional<HostConfig::Video> toVideo(const Json& value) {
    const auto word = value.toString();
    if (word == "succeeds") return HostConfig::Video::Succeeds;
    if (word == "fails") return HostConfig::Video::Fails;
    if (word == "unavailable") return HostConfig::Video::Unavailable;
    return std::nullopt;
}

// The key must be known, and keep the type of its default. An object stands for its text.
bool setRemoteValue(HostConfig::RemoteValues& values, const std::string& key, const Json& value) {
    const auto found = values.find(key);
    if (found == values.end()) return false;
    HostConfig::RemoteValue& target = found->second;
    if (std::holds_alternative<int>(target)) return assign(target, value.toInt());
    if (std::holds_alternative<bool>(target)) return assign(target, value.toBool());
    return assign(target, value.isObject() ? value.text() : value.toString());
}

bool setSetting(HostConfig& config, const std::string& name, const Json& value) {
    if (name == "rewardedVideo") return assign(config.rewardedVideo, toVideo(value));
    if (name == "interstitials") return assign(config.interstitials, value.toBool());
    if (name == "storeLink") return assign(config.storeLink, value.toString());
    // Accepts the object without storing it; load goes through its members afterwards.
    return name == "remoteConfig" && value.isObject();
}

}  // namespace

std::optional<HostConfig> HostConfig::load(const std::filesystem::path& file) {
    const auto reject = [&](std::string_view reason) {
        engine::log::error("Host configuration {}: {}", file.string(), reason);
        return std::nullopt;
    };
    const auto rejectMember = [&](std::string_view name) {
        return reject(fmt::format("\"{}\" is unknown, or its value is of the wrong kind", name));
    };

    // This overload of absolute reports a failure through the error code and does not throw.
    std::error_code ignored;
    const auto text = engine::files::read(std::filesystem::absolute(file, ignored).string());
    if (!text) return reject("cannot be read");
    const Json root = Json::parse(*text);
    if (!root.isObject()) return reject("is not a JSON object");

    HostConfig config;
    for (const auto& [name, value] : root.members()) {
        if (!setSetting(config, name, value)) return rejectMember(name);
    }
    for (const auto& [key, value] : root["remoteConfig"].members()) {
        if (!setRemoteValue(config.remote, key, value)) return rejectMember(key);
    }
    return config;
}

// These are also the keys that a file may set, and the type of a value is the one that remoteValue
// must be asked for: "inter_level_quit" holds the text "true,3", so asking for it as a bool gives
// false.
HostConfig::RemoteValues HostConfig::defaultRemoteValues() {
    // Of a two-part switch the game reads only what stands before the comma.
    const std::string on = "true,3";
    const std::string off = "false,3";
    return {
        {"harvest_video_button", 1},    {"level_target_task", 0},   {"player_type", std::string("{}")},
        {"inter_exit_game", off},       {"inter_level_quit", on},   {"inter_daily_reward", true},
        {"inter_harvest_reward", on},   {"inter_shop_exit", on},    {"inter_setting_exit", on},
        {"inter_golden_exit", on},      {"inter_box_reward", true}, {"inter_turntable_reward", true},
        {"inter_achievement_exit", on}, {"inter_task_exit", on},    {"add_moves", 0},
        {"show_new_elements", true},    {"ab_level_difficulty", 0},
    };
}
