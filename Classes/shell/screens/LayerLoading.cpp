/*
 * Shows a bar that fills over a fixed number of frames, then switches to the chosen scene.
 * gotoScene puts the screen up with its target, init starts the updates, and update moves the bar
 * and makes the switch. The target scene is not built until the bar is full.
 */
#include "shell/screens/LayerLoading.h"

#include "map/LayerMapV.h"
#include "map/events/LayerChallenge.h"
#include "online/HostBridge.h"
#include "play/LayerBubbleRun.h"
#include "shell/player/uiData.h"

using namespace engine;

namespace {

constexpr int kLoadingFrames = 180;
// A new player sees no banner until the tutorial is past this step.
constexpr int kLastStepWithoutBanner = 4;

// Null for a target that has no scene; the loading screen then stays.
Scene* createScene(SceneId target) {
    switch (target) {
        case SceneId::WorldMap: return LayerMapV::createScene();
        case SceneId::Level: return LayerBubbleRun::createScene();
        case SceneId::ChallengeMap: return LayerChallenge::createScene();
        case SceneId::FestivalMap: return LayerMapV::createFestivalScene();
    }
    return nullptr;
}

}  // namespace

void LayerLoading::gotoScene(SceneId target, std::optional<TransitionKind> transition) {
    TransitionEffect::replaceScene(sceneWith(create<LayerLoading>(target)), transition);
}

bool LayerLoading::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_loading.csb");
    bar_ = &rootNode->require<LoadingBar>("LoadingBar_press");
    bar_->setPercent(0);

    // The first teachIndex that brings a banner is 5.
    if (uiData::teachIndex > kLastStepWithoutBanner) {
        HostBridge::closeBanner();
        HostBridge::showBanner();
    }
    scheduleUpdate();
    return true;
}

void LayerLoading::update(float) {
    // Progress counts frames and ignores the time passed: frame 90 gives 9000 / 180, or 50
    // percent.
    bar_->setPercent(static_cast<float>(++frames_ * 100) / kLoadingFrames);
    if (frames_ < kLoadingFrames) return;
    // Stops the updates first, so that the switch is requested once.
    unscheduleUpdate();
    Director::get().replaceScene(createScene(target_));
}
