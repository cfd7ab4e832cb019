/*
 * Runs the title screen as a count of frames: update() moves the bar, starts one piece of
 * warming-up at each set frame, and at the last one changes to the map. init() reads the remote
 * settings first and installs the handler for video results, which is static and so needs no
 * living layer.
 */
#include "screens/LayerHome.h"

#include "shell/ui/TransitionEffect.h"

#include "board/SpawnManager.h"
#include "board/level/LevelManager.h"
#include "bridge/HostBridge.h"
#include "bridge/ZelSDK.h"
#include "map/LayerMapV.h"
#include "shell/Numbers.h"
#include "shell/RemoteConfig.h"
#include "shell/ads/RewardVideoPoll.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// The warming-up is spread over the wait.
constexpr int kMapPreloadFrame = 100;
// These must stay below kHomeFrames: update() stops itself at that frame, so a later step would
// never run.
constexpr int kPreloadFrame = 160;
constexpr int kCatalogueFrame = 190;
constexpr int kHomeFrames = 240;

}  // namespace

void LayerHome::openOver(Node& parent) {
    parent.addChild(create<LayerHome>());
    SoundManager::getInstance().playMusic(MusicKind::Home);
}

void LayerHome::loadRemoteData() {
    RemoteConfig::load();
}

void LayerHome::onRewardVideoAdResult(bool success, RewardVideoId id) {
    RewardVideoPoll::arrive(success, id);
    // A failed video still reaches the poll above, but does not count towards the daily task.
    if (success) DataTaskDaily::alterTaksCount(DailyTaskId::WatchVideos, 1);
}

bool LayerHome::init() {
    if (!LayerBase::init()) return false;
    loadRemoteData();
    DataTaskDaily::getInstance();
    ZelSDK::rewardAdCallback_ = onRewardVideoAdResult;

    LoadRootFile(kFile);
    // Its sky and ground fill the screen, so the logo and the privacy dialog behind it need not be drawn.
    setOpaque(true);
    topGroup().shift(spare::halfHeight());
    uiTools::playTimeLineAni(downGroup().require("ProjectNode_loadingtext"), "Node_Ani_LoadingText.csb", true);
    bar_ = &downGroup().require<LoadingBar>("LoadingBar_press");
    bar_->setPercent(0);

    HostBridge::closeBanner();
    scheduleUpdate();
    return true;
}

void LayerHome::update(float) {
    // The count goes up before the division, so frame 100 of 240 shows 41 per cent.
    bar_->setPercent(static_cast<float>(wholePercent(++frames_, kHomeFrames)));
    if (frames_ == kMapPreloadFrame) LayerMapV::preloadPictures();
    if (frames_ == kPreloadFrame) SpawnManager::getInstance()->preloadResources();
    if (frames_ == kCatalogueFrame) LevelManager::getInstance()->setCurrentLevel(1);
    if (frames_ < kHomeFrames) return;
    // Without this, the next frame would ask for the map a second time.
    unscheduleUpdate();
    TransitionEffect::replaceScene(LayerMapV::createScene());
}
