#include "screens/LayerLoading.h"

#include "bridge/HostBridge.h"
#include "engine/timeline/NodeFiles.h"
#include "map/LayerMapV.h"
#include "map/events/LayerChallenge.h"
#include "play/GamePlayLayer.h"
#include "play/LayerBubbleRun.h"
#include "shell/Numbers.h"
#include "shell/player/uiData.h"

using namespace engine;

namespace {

constexpr std::string_view kFile = "Scene_ui_loading.csb";
constexpr int kLoadingFrames = 180;
// Past any transition into the loading screen, whose end lets go of the pictures that nothing holds.
constexpr int kPreloadFrame = 60;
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

// So that the first frame of the target need not wait for its largest pictures.
void preloadPicturesOf(SceneId target) {
    switch (target) {
        case SceneId::WorldMap:
        case SceneId::FestivalMap: return LayerMapV::preloadPictures();
        case SceneId::Level: return GamePlayLayer::preloadPictures();
        case SceneId::ChallengeMap: return;
    }
}

// Every change of scene that a screen or dialog below asks for comes here.
[[maybe_unused]] const bool answering = SceneChange::answerWith(&LayerLoading::gotoScene, &LayerLoading::loadPictures);

}  // namespace

void LayerLoading::gotoScene(SceneId target, std::optional<TransitionKind> transition) {
    TransitionEffect::replaceScene(sceneWith(create<LayerLoading>(target)), transition);
}

Node* LayerLoading::loadPictures() {
    return loadNode(kFile);
}

bool LayerLoading::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile(kFile);
    bar_ = &rootNode->require<LoadingBar>("LoadingBar_press");
    bar_->setPercent(0);

    if (uiData::teachIndex > kLastStepWithoutBanner) {
        HostBridge::closeBanner();
        HostBridge::showBanner();
    }
    scheduleUpdate();
    return true;
}

void LayerLoading::update(float) {
    bar_->setPercent(static_cast<float>(wholePercent(++frames_, kLoadingFrames)));
    if (frames_ == kPreloadFrame) preloadPicturesOf(target_);
    if (frames_ < kLoadingFrames) return;
    unscheduleUpdate();
    Director::get().replaceScene(createScene(target_));
}
