#include "shell/ads/RewardVideoPoll.h"

#include "online/HostBridge.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/time/ADsControl.h"

bool RewardVideoPoll::request(RewardVideoId id, std::string_view event) {
    if (!HostBridge::hasRewardAd()) return false;
    if (!event.empty()) HostBridge::trackEvent(event);
    ADsControl::getInstance().setShowAdTime();
    HostBridge::showRewardAd(id);
    return true;
}

void RewardVideoPoll::showNoVideoNotice(engine::Node& parent, engine::Vec2 position, int z) {
    if (ObjEffectExp* notice = ObjEffectExp::ShowExpAni(parent, EffectKind::NoVideo, 1, position)) notice->setZOrder(z);
}

bool RewardVideoPoll::take(RewardVideoId id) {
    if (uiData::RewardVideID != static_cast<int>(id)) return false;
    uiData::RewardVideID = static_cast<int>(RewardVideoId::None);
    return std::exchange(uiData::RewardResult, false);
}
