/*
 * Launches into the logo screen and carries the game over its trips to the background. Leaving
 * settles the clock, pays what is owed, saves and silences the sound. Returning applies the
 * seconds since then, and a long enough trip may bring an interstitial.
 */
#include "screens/AppDelegate.h"

#include "bridge/HostBridge.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "screens/LayerLogo.h"
#include "shell/RandomSource.h"
#include "shell/ads/LayerAdLoading.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/time/ADsControl.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/Flights.h"

using namespace engine;

namespace {

constexpr int kLongTripSeconds = 91;

void showReturnInterstitial() {
    Scene* scene = Director::get().getRunningScene();
    if (!scene || !HostBridge::hasFull()) return;
    LayerAdLoading::ShowAdLoading(*scene, true, [] {
        HostBridge::closeBanner();
        HostBridge::showBanner();
    });
    HostBridge::closeBanner();
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    fitDesignToScreen();
    uiDataTime::startClock();
    // Reading the save may draw the day's tasks.
    RandomSource::seedFromClock();
    // Comes before the logo layer, whose init() already loads a scene file.
    files::addSearchPath("res");
    Director::get().replaceScene(sceneWith(create<LayerLogo>()));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    uiDataTime::applyElapsedSeconds();
    // Zeroed after the clock is settled, so that the count read on return starts here.
    uiData::timeBackGround = 0;
    ADsControl::getInstance().enterBackgroundSetFlag();
    payAllOwed();
    // After payAllOwed(), so that the save includes what was paid.
    uiRms::writeRMS();
    audio::pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    uiDataTime::applyElapsedSeconds();
    // 90 counted seconds bring no interstitial; 91 may.
    if (uiData::timeBackGround >= kLongTripSeconds) {
        uiData::timeBackGround = 0;
        if (uiData::Version != 0 && ADsControl::getInstance().enterForegroundCanShowAd()) showReturnInterstitial();
    }
    uiDataTime::enterGameModifyTimeData();
    audio::resumeAll();
}
