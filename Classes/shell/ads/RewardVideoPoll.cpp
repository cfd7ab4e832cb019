#include "shell/ads/RewardVideoPoll.h"

#include <map>

#include "online/HostBridge.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/time/ADsControl.h"

namespace RewardVideoPoll {
namespace {

// The asker of a video that was handed on, until another takes it over. Askers are numbered from 1, and never twice,
// so that one made where another has gone does not inherit its videos.
constexpr uint64_t kHandedOn = 0;
uint64_t lastAsker = kHandedOn;

// Who waits for the outcome of each id that was asked for.
std::map<RewardVideoId, uint64_t>& waiting() {
    static std::map<RewardVideoId, uint64_t> askers;
    return askers;
}

RewardVideoId arrived() {
    return static_cast<RewardVideoId>(uiData::RewardVideID);
}

void clearArrived() {
    uiData::RewardResult = false;
    uiData::RewardVideID = static_cast<int>(RewardVideoId::None);
}

bool ask(RewardVideoId id, std::string_view event, uint64_t asker) {
    if (!HostBridge::hasRewardAd()) return false;
    if (!event.empty()) HostBridge::trackEvent(event);
    ADsControl::getInstance().setShowAdTime();
    waiting()[id] = asker;
    HostBridge::showRewardAd(id);
    return true;
}

}  // namespace

Asker::Asker() : number_(++lastAsker) {}

bool Asker::request(RewardVideoId id, std::string_view event) {
    return ask(id, event, number_);
}

bool Asker::take(RewardVideoId id) {
    if (arrived() != id) return false;
    const auto wait = waiting().find(id);
    if (wait != waiting().end() && wait->second != number_) return false;
    const bool success = uiData::RewardResult;
    clearArrived();
    if (wait == waiting().end()) return false;
    waiting().erase(wait);
    return success;
}

void Asker::takeOver(RewardVideoId id) {
    const auto wait = waiting().find(id);
    if (wait != waiting().end() && wait->second == kHandedOn) wait->second = number_;
}

void Asker::stopWaiting() {
    const auto wait = waiting().find(arrived());
    if (wait != waiting().end() && wait->second == number_) clearArrived();
    std::erase_if(waiting(), [this](const auto& entry) { return entry.second == number_; });
}

bool requestHandedOn(RewardVideoId id, std::string_view event) {
    return ask(id, event, kHandedOn);
}

void showNoVideoNotice(engine::Node& parent, engine::Vec2 position) {
    ObjEffectExp::ShowExpAni(parent, EffectKind::NoVideo, 1, position);
}

void arrive(bool success, RewardVideoId id) {
    if (!waiting().contains(id)) return;
    uiData::RewardResult = success;
    uiData::RewardVideID = static_cast<int>(id);
}

}  // namespace RewardVideoPoll
