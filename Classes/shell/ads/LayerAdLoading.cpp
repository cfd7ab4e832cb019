/*
 * Leads into an interstitial with a short animation on an overlay. Its last frame calls showAd(),
 * which hands over to the host and soon closes the overlay, and closing ends in leave(), where the
 * caller's continuation runs.
 */
#include "shell/ads/LayerAdLoading.h"

#include "bridge/HostBridge.h"
#include "shell/player/uiData.h"
#include "shell/time/ADsControl.h"

namespace {

// Long enough for the host to have covered the screen.
constexpr float kHandOverSeconds = 0.06f;

}  // namespace

void LayerAdLoading::ShowAdLoading(engine::Node& parent, bool wanted, Callback continuation) {
    // Asked before the overlay is made, so that the player sees no lead-in to an advertisement
    // that is not there.
    if (!wanted || !HostBridge::hasFull()) {
        if (continuation) continuation();
        return;
    }
    auto* overlay = engine::create<LayerAdLoading>();
    overlay->continuation_ = std::move(continuation);
    parent.addChild(overlay, kOverlayZ);
    HostBridge::closeBanner();
}

bool LayerAdLoading::init() {
    if (!LayerBase::init()) return false;
    loadLayout("res/ui_ad_loading/Scene_AD_Loading.csb");
    rootNode->shift(spare::halfHeight());
    rootTimeline->playFrom(0, false);
    rootTimeline->setLastFrameCallback([this] { showAd(); });
    HostBridge::loadFullAd();
    return true;
}

void LayerAdLoading::showAd() {
    ADsControl::getInstance().setShowAdTime();
    HostBridge::showFullAd();
    runAfter(kHandOverSeconds, [this] { close([this] { leave(); }); });
}

void LayerAdLoading::leave() {
    // The member is emptied before the call, so the continuation cannot run a second time.
    if (const Callback continuation = std::exchange(continuation_, nullptr)) continuation();
    HostBridge::closeBanner();
    HostBridge::showBanner();
    uiData::timeBackGround = 0;
    ADsControl::getInstance().setCloseAdTime();
}
