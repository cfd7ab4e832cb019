#include "shell/ads/RewardVideoPoll.h"

#include <array>
#include <limits>

#include "bridge/HostBridge.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/time/ADsControl.h"

namespace RewardVideoPoll {
namespace {

// The asker of a video that was handed on, until another takes it over. Askers are numbered from 1, and never twice,
// so that one made where another has gone does not inherit its videos.
constexpr uint64_t kHandedOn = 0;
constexpr uint64_t kNobody = std::numeric_limits<uint64_t>::max();
uint64_t lastAsker = kHandedOn;

// Who waits for the outcome of each id. Plain numbers, which a dialog that is freed as the program ends still finds.
constexpr size_t kIds = 32;
std::array<uint64_t, kIds> waiting = [] {
    std::array<uint64_t, kIds> nobody{};
    nobody.fill(kNobody);
    return nobody;
}();

// Null for an id that no one can ask for, such as one that a host made up.
uint64_t* waiterFor(RewardVideoId id) {
    const auto index = static_cast<size_t>(id);
    return index < kIds ? &waiting[index] : nullptr;
}

RewardVideoId arrived() {
    return static_cast<RewardVideoId>(uiData::RewardVideID);
}

void clearArrived() {
    uiData::RewardResult = false;
    uiData::RewardVideID = static_cast<int>(RewardVideoId::None);
}

bool ask(RewardVideoId id, std::string_view event, uint64_t asker) {
    uint64_t* waiter = waiterFor(id);
    if (!waiter || !HostBridge::hasRewardAd()) return false;
    if (!event.empty()) HostBridge::trackEvent(event);
    ADsControl::getInstance().setShowAdTime();
    *waiter = asker;
    HostBridge::showRewardAd(id);
    return true;
}

}  // namespace

Asker::Asker() : number_(++lastAsker) {}

bool Asker::request(RewardVideoId id, std::string_view event) {
    return ask(id, event, number_);
}

bool Asker::take(RewardVideoId id) {
    uint64_t* waiter = waiterFor(id);
    if (arrived() != id || !waiter || *waiter != number_) return false;
    *waiter = kNobody;
    const bool success = uiData::RewardResult;
    clearArrived();
    return success;
}

void Asker::takeOver(RewardVideoId id) {
    if (uint64_t* waiter = waiterFor(id); waiter && *waiter == kHandedOn) *waiter = number_;
}

void Asker::stopWaiting() {
    if (const uint64_t* waiter = waiterFor(arrived()); waiter && *waiter == number_) clearArrived();
    for (uint64_t& waiter : waiting) {
        if (waiter == number_) waiter = kNobody;
    }
}

bool requestHandedOn(RewardVideoId id, std::string_view event) {
    return ask(id, event, kHandedOn);
}

void showNoVideoNotice(engine::Node& parent, engine::Vec2 position, int z) {
    if (ObjEffectExp* notice = ObjEffectExp::ShowExpAni(parent, EffectKind::NoVideo, 1, position)) notice->setZOrder(z);
}

void arrive(bool success, RewardVideoId id) {
    const uint64_t* waiter = waiterFor(id);
    if (!waiter || *waiter == kNobody) return;
    uiData::RewardResult = success;
    uiData::RewardVideID = static_cast<int>(id);
}

}  // namespace RewardVideoPoll
