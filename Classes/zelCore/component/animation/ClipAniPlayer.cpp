/*
 * Steps one sprite through the pictures of an action, by elapsed time. A change of action or
 * sequence restarts the frame's clock and shows the frame at once, while `advance` moves on from
 * there. The frame list may be empty, for an unknown action, and the sprite is then hidden.
 */
#include "zelCore/component/animation/ClipAniPlayer.h"

#include "engine/base/Post.h"
#include "zelCore/component/editorData/EditorDataManager.h"
#include "zelCore/component/editorData/LookUp.h"

namespace cc {

ClipAniPlayer* ClipAniPlayer::create(const AnimationID& id) {
    auto data = EditorDataManager::getInstance().getAnimationDataBy(id.animationId);
    if (!data) return nullptr;
    auto* player = engine::create<ClipAniPlayer>();
    player->setSelfUpdate(id.selfUpdate);
    player->switchTo(std::move(data), id);
    return player;
}

void ClipAniPlayer::resetAnimation(const AnimationID& id) {
    const auto data = EditorDataManager::getInstance().getAnimationDataBy(id.animationId);
    if (!data) return;
    if (data == data_) return play(id);
    // The player may be gone when the posted call runs. The weak pointer to `alive_` expires with
    // it, and `this` is then not touched.
    engine::post([this, data, id, alive = std::weak_ptr(alive_)] {
        if (!alive.expired()) switchTo(data, id);
    });
}

void ClipAniPlayer::switchTo(std::shared_ptr<const AnimationData> data, const AnimationID& id) {
    data_ = std::move(data);
    current_.animationId = id.animationId;
    // On first use there is no sprite yet, so the `showFrame` calls in here do nothing; the next
    // line creates the sprite and shows the frame.
    play(id);
    initAllPlayerAniChildren();
}

void ClipAniPlayer::initAllPlayerAniChildren() {
    if (!sprite_) sprite_ = engine::create<engine::Sprite>();
    addChild(sprite_);
    showFrame();
}

void ClipAniPlayer::setActionID(int actionId) {
    BaseAniPlayer::setActionID(actionId);
    setSequenceID(0);
}

void ClipAniPlayer::setSequenceID(int sequenceId) {
    // An index out of range becomes 0, which keeps `current_.sequenceId` valid for `showFrame`
    // whenever there are frames.
    BaseAniPlayer::setSequenceID(hasIndex(getFrames(), sequenceId) ? sequenceId : 0);
    frameTime_ = 0;
    over_ = false;
    showFrame();
}

const AnimationData::Action& ClipAniPlayer::getFrames() const {
    static const AnimationData::Action none;
    // A frame list that is not empty implies that `data_` is set, and `advance` relies on this.
    return data_ && hasIndex(data_->actions, current_.actionId) ? data_->actions[current_.actionId] : none;
}

void ClipAniPlayer::showFrame() {
    if (!sprite_) return;
    sprite_->setVisible(!getFrames().empty());
    if (getFrames().empty()) return;
    const AnimationData::Frame& frame = getFrames()[current_.sequenceId];
    sprite_->setPicture(frame.picture);
    sprite_->setPosition(frame.position);
}

void ClipAniPlayer::advance(float dt) {
    if (over_ || getFrames().empty() || data_->frameSeconds <= 0) return;
    bool passEnded = false;
    frameTime_ += dt * getPlayRate();
    // One long step can pass several frames, and the remainder is carried over: 0.25 s at 0.1 s a
    // frame moves two frames on and keeps 0.05 s. On the last frame, Loop goes back to 0, while
    // Once sets `over_` and leaves that frame showing.
    while (!over_ && engine::hasReached(frameTime_, data_->frameSeconds)) {
        frameTime_ -= data_->frameSeconds;
        const bool last = !hasIndex(getFrames(), current_.sequenceId + 1);
        passEnded |= last;
        over_ = last && current_.playType == AniPlayType::Once;
        if (!over_) current_.sequenceId = last ? 0 : current_.sequenceId + 1;
        showFrame();
    }
    // Reported after the loop, so a callback that changes the action cannot disturb the stepping.
    // Several passes that end within one step give one report.
    if (passEnded) reportPlayOver();
}

}  // namespace cc
