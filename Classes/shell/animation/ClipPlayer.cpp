/*
 * Keeps one timeline per node and uses its single last-frame callback both to chain clips and to
 * report their end.
 */
#include "shell/animation/ClipPlayer.h"

#include "shell/ui/uiTools.h"

void ClipPlayer::startTimeline(engine::Node& target, std::string_view file) {
    target_ = &target;
    file_ = std::string(file);
    timeline_ = &uiTools::playTimeLineAni(target, file_, true);
}

void ClipPlayer::setAnimation(std::string_view clip, bool loop) {
    if (!timeline_->getTarget()) startTimeline(*target_, file_);
    timeline_->play(clip, loop);
}

void ClipPlayer::addAnimation(std::string_view clip, bool loop) {
    // Captures a plain pointer: the timeline holds this callback, and a counted reference would
    // keep it alive for good.
    setCompleteListener([timeline = timeline_.get(), clip = std::string(clip), loop] { timeline->play(clip, loop); });
}

void ClipPlayer::setCompleteListener(std::function<void()> onComplete, std::function<void()> onEnd) {
    if (!onComplete) return;
    timeline_->setLastFrameCallback(
        [timeline = timeline_.get(), onComplete = std::move(onComplete), onEnd = std::move(onEnd)] {
            // Cleared first, so that a listener set by onComplete is not wiped out.
            timeline->setLastFrameCallback(nullptr);
            onComplete();
            if (onEnd) onEnd();
        });
}
