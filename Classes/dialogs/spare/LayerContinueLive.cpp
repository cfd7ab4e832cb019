/*
 * Runs a countdown with a looping alarm and closes the dialog when the time is up, when the player
 * declines or once a video has been requested. The score is refreshed on every update meanwhile.
 * The alarm's id is kept in alarm_, and onExit stops it however the dialog leaves the scene.
 */
#include "dialogs/spare/LayerContinueLive.h"

#include "shell/player/uiData.h"
#include "shell/sound/MusicHelper.h"
#include "shell/ui/uiTools.h"

bool LayerContinueLive::init() {
    if (!LayerBase::init()) return false;
    loadLayout("Scene_ContinueLive.csb");
    rootNode->shift(spare::half());
    rootTimeline->play("countdown", false);
    rootTimeline->setLastFrameCallback([this] { EndOfTimeAni(); });
    bindButtons(*rootNode, {[this] { close(); }, [this] { ShowADContinueVideo(); }}, Press::Click);
    updateShowScore();
    scheduleUpdate();
    uiTools::uiOpenEffect(*rootNode);
    alarm_ = MusicHelper::shared().playEffect("sound/relivetime.mp3", true);
    return true;
}

void LayerContinueLive::onExit() {
    stopAlarm();
    LayerBase::onExit();
}

void LayerContinueLive::stopAlarm() {
    // Swapping in kFailed forgets the id, so the second call, from onExit after menuCloseCallback,
    // does not stop the same effect again.
    MusicHelper::shared().stopEffect(std::exchange(alarm_, engine::audio::kFailed));
}

// Only the first pass of the countdown counts.
void LayerContinueLive::EndOfTimeAni() {
    rootTimeline->setLastFrameCallback({});
    close();
}

void LayerContinueLive::menuCloseCallback() {
    stopAlarm();
    closeWithExitEffect();
}

void LayerContinueLive::updateShowScore() {
    showNumber(*rootNode, "AtlasLabel_Score", uiData::curScore);
}

void LayerContinueLive::ShowADContinueVideo() {
    constexpr int kNoticeZ = 2;
    engine::Button& video = button(1);
    // The dialog closes only if the request returns true; otherwise it stays open and the
    // countdown goes on.
    if (requestVideo(RewardVideoId::Continue, {},
                     {.parent = video.getParent(), .position = video.getPosition(), .z = kNoticeZ})) {
        close();
    }
}

engine::Scene* LayerContinueLive::createScene() {
    return engine::sceneWith(engine::create<LayerContinueLive>());
}
