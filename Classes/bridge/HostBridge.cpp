/*
 * Forwards the game's requests to whichever host is connected. A Connection sets currentHost and
 * puts the previous one back when it ends; the static methods pass a Host member function to
 * call(), which invokes it on that host or returns an empty result.
 */
#include "bridge/HostBridge.h"

#include <utility>

namespace {

Host* currentHost = nullptr;

// Params and Args are deduced separately, so an argument may convert to the type that the
// operation takes.
template <class Result, class... Params, class... Args>
Result call(Result (Host::*operation)(Params...), Args... args) {
    // Result() gives false, 0, an empty string or an empty optional, and is also valid for void.
    return currentHost ? (currentHost->*operation)(args...) : Result();
}

}  // namespace

HostBridge::Connection::Connection(Host& host) : previous_(std::exchange(currentHost, &host)) {}

// Nested connections must end in reverse order, or an earlier host would be put back too soon.
HostBridge::Connection::~Connection() {
    currentHost = previous_;
}

void HostBridge::trackEvent(std::string_view name, std::string_view detail) {
    call(&Host::trackEvent, name, detail);
}

void HostBridge::showBanner(std::string_view placement, int position) {
    call(&Host::showBanner, placement, position);
}

void HostBridge::closeBanner() {
    call(&Host::closeBanner);
}

bool HostBridge::hasRewardAd() {
    return call(&Host::hasRewardAd);
}

void HostBridge::showRewardAd(RewardVideoId id, std::string_view placement) {
    call(&Host::showRewardAd, placement, id);
}

bool HostBridge::hasFull(std::string_view placement) {
    return call(&Host::hasFull, placement);
}

void HostBridge::loadFullAd(std::string_view placement) {
    call(&Host::loadFullAd, placement);
}

void HostBridge::showFullAd(std::string_view placement) {
    call(&Host::showFullAd, placement);
}

std::string HostBridge::getConfig(HostConfigId id, std::string_view fallback) {
    // The fallback covers both a missing host and a host without a value; an empty string from the
    // host is returned as it is.
    return call(&Host::getConfig, id).value_or(std::string(fallback));
}

int HostBridge::getRemoteConfigInt(std::string_view key) {
    return call(&Host::getRemoteConfigInt, key);
}

bool HostBridge::getRemoteConfigBoolean(std::string_view key) {
    return call(&Host::getRemoteConfigBoolean, key);
}

std::string HostBridge::getRemoteConfigString(std::string_view key) {
    return call(&Host::getRemoteConfigString, key);
}

void HostBridge::rate() {
    call(&Host::rate);
}

void HostBridge::onQuit() {
    call(&Host::onQuit);
}
