/*
 * Every operation of the host first goes through note, which either records the call or, for a
 * name listed in missing, refuses it. A refused operation answers like a host without it: false,
 * 0, an empty string, no value, or silence. Accepted calls gather in one queue that takeCalls,
 * count and events read. Only showRewardAd does more than record: it sends a result back to the
 * game through posted work.
 */
#include "host/recording/RecordingHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <utility>

#include "bridge/ZelSDK.h"
#include "engine/base/Post.h"

namespace {

using Argument = RecordingHost::Call::Argument;

// Copied, because the noted call outlives the view that the caller passed.
Argument toArgument(std::string_view text) {
    return std::string(text);
}

// Also takes ids such as HostConfigId, which are noted as their numbers.
Argument toArgument(auto number) {
    return static_cast<int>(number);
}

std::string toText(const Argument& argument) {
    return std::visit([](const auto& value) { return fmt::to_string(value); }, argument);
}

// Posted work that posts again waits a frame, which makes a frame counter that outlives scenes.
void finishVideoAfter(int frames, bool success, RewardVideoId id) {
    // A count of 1 or less answers within the caller's own call; the usual 2 posts once and
    // answers when that work runs.
    if (frames <= 1) return ZelSDK::postRewardAdResult(success, id);
    engine::post([=] { finishVideoAfter(frames - 1, success, id); });
}

}  // namespace

std::string RecordingHost::Call::text() const {
    std::vector<std::string> texts;
    for (const Argument& argument : args) texts.push_back(toText(argument));
    return fmt::format("{}({})", name, fmt::join(texts, ", "));
}

std::ostream& operator<<(std::ostream& out, const RecordingHost::Call& call) {
    return out << call.text();
}

template <class... Args>
bool RecordingHost::note(std::string_view name, Args... args) {
    // Refused before anything is stored, so a false result means both "not noted" and "not
    // available".
    if (missing.contains(name)) return false;
    calls_.push_back({std::string(name), {toArgument(args)...}});
    // With keptCalls at 2, a third call pushes out the first and dropped_ becomes 1. It is a loop
    // because keptCalls may have been lowered since the last call.
    for (; calls_.size() > keptCalls; ++dropped_) calls_.pop_front();
    return true;
}

std::vector<RecordingHost::Call> RecordingHost::takeCalls() {
    // Whoever wants the number of dropped calls must read it before taking the calls.
    dropped_ = 0;
    std::vector<Call> taken(std::make_move_iterator(calls_.begin()), std::make_move_iterator(calls_.end()));
    calls_.clear();
    return taken;
}

int RecordingHost::count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(calls_, name, &Call::name));
}

std::vector<std::string> RecordingHost::events() const {
    std::vector<std::string> events;
    for (const auto& [name, args] : calls_) {
        // trackEvent notes exactly two arguments, so both indexes exist.
        if (name == "trackEvent") events.push_back(toText(args[0]) + ' ' + toText(args[1]));
    }
    return events;
}

void RecordingHost::trackEvent(std::string_view name, std::string_view detail) {
    note("trackEvent", name, detail);
}

void RecordingHost::showBanner(std::string_view placement, int position) {
    note("showBanner", placement, position);
}

void RecordingHost::closeBanner() {
    note("closeBanner");
}

bool RecordingHost::hasRewardAd() {
    return note("hasRewardAd") && config.rewardedVideo != HostConfig::Video::Unavailable;
}

void RecordingHost::showRewardAd(std::string_view placement, RewardVideoId id) {
    // On a host that lacks the operation no result follows at all, not even a failure.
    if (!note("showRewardAd", placement, id)) return;
    // The outcome is fixed at the request, so a later change of config does not alter it. Whatever
    // is not Succeeds ends as a failure, Unavailable included.
    finishVideoAfter(videoFrames, config.rewardedVideo == HostConfig::Video::Succeeds, id);
}

bool RecordingHost::hasFull(std::string_view placement) {
    return note("hasFull", placement) && config.interstitials;
}

void RecordingHost::loadFullAd(std::string_view placement) {
    note("loadFullAd", placement);
}

void RecordingHost::showFullAd(std::string_view placement) {
    note("showFullAd", placement);
}

std::optional<std::string> RecordingHost::getConfig(HostConfigId id) {
    // Noted first, so that a question without an answer is recorded too.
    if (!note("getConfig", id) || !hostValues.contains(id)) return std::nullopt;
    return hostValues.at(id);
}

int RecordingHost::getRemoteConfigInt(std::string_view key) {
    return note("getRemoteConfigInt", key) ? config.remoteValue<int>(key) : 0;
}

bool RecordingHost::getRemoteConfigBoolean(std::string_view key) {
    return note("getRemoteConfigBoolean", key) && config.remoteValue<bool>(key);
}

std::string RecordingHost::getRemoteConfigString(std::string_view key) {
    return note("getRemoteConfigString", key) ? config.remoteValue<std::string>(key) : "";
}

void RecordingHost::rate() {
    note("rate");
}

void RecordingHost::onQuit() {
    note("onQuit");
}
