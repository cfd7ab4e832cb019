/*
 * Keeps the playback settings and passes time on to the concrete player only while the state is
 * Play.
 */
#include "zelCore/component/animation/BaseAniPlayer.h"

namespace cc {

void BaseAniPlayer::setSelfUpdate(bool selfUpdate) {
    current_.selfUpdate = selfUpdate;
    selfUpdate ? scheduleUpdate() : unscheduleUpdate();
}

void BaseAniPlayer::update(float dt) {
    if (current_.playState == AniPlayState::Play) advance(dt);
}

void BaseAniPlayer::play(const AnimationID& id) {
    const AnimationID wanted = id;  // `id` may be `current_` itself.
    // The action goes first, because setting it may reset the sequence, as it does for frames.
    setActionID(wanted.actionId);
    setSequenceID(wanted.sequenceId);
    setPlayState(wanted.playState);
    setPlayType(wanted.playType);
}

void BaseAniPlayer::reportPlayOver() {
    // Calls a copy, so the function may replace itself while it runs.
    if (const auto function = onPlayOver_) function();
}

}  // namespace cc
