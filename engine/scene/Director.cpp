/*
 * Advances the game by one fixed step per update() and moves it from scene to scene. A requested
 * scene waits in next_ until the update has run the scheduler and the posted work, so scenes are
 * not swapped in the middle of those. With a transition the old scene stays in leaving_ and is
 * drawn beside the new one until finishSceneChange() retires it.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/base/Lasting.h"
#include "engine/base/Post.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Director& Director::get() {
    return lasting<Director>();
}

void Director::setScreenSize(Size pixels) {
    screenSize_ = visibleSize_ = pixels;
}

void Director::setDesignResolution(Size design, Fit fit) {
    visibleSize_ = design;
    if (screenSize_.width <= 0 || screenSize_.height <= 0) return;
    // The fixed side keeps its design length and the other follows the screen's shape: a design
    // width of 720 on a 1080x2400 screen gives a height of 2400 * 720 / 1080 = 1600.
    if (fit == Fit::FixedWidth) visibleSize_.height = screenSize_.height * design.width / screenSize_.width;
    if (fit == Fit::FixedHeight) visibleSize_.width = screenSize_.width * design.height / screenSize_.height;
}

void Director::replaceScene(Scene* scene, Transition* transition) {
    if (!scene || scene == running_) return;
    // A later request before the change begins replaces this one, along with its transition.
    next_ = scene;
    nextTransition_ = transition;
}

void Director::afterSceneChange(std::function<void()> work) {
    afterSceneChange_.push_back(std::move(work));
}

void Director::whenSceneChangeBegins(std::function<void()> work) {
    whenSceneChangeBegins_.push_back(std::move(work));
}

void Director::update() {
    ++frameCount_;
    Scheduler::get().tick(kFrameSeconds);
    runPosted();
    if (running_) running_->afterUpdate(kFrameSeconds);

    if (transition_) {
        ++transitionFrames_;
        // A new request cuts the transition short.
        if (next_ || hasReached(transitionFrames_ * kFrameSeconds, transition_->getDuration())) finishSceneChange();
    }
    // Comes after the running transition has been finished, so leaving_ is empty again. A
    // transition begun here is first drawn at progress 0, as its frames are counted from the next
    // update on.
    if (next_) beginSceneChange();

    // Retired scenes are let go of before the callbacks run, so work that looks for what is no
    // longer used sees their references gone.
    drainFramePool();
    if (std::exchange(sceneChangeBegan_, false)) {
        for (const auto& work : whenSceneChangeBegins_) work();
    }
    if (std::exchange(sceneChanged_, false)) {
        for (const auto& work : afterSceneChange_) work();
    }
}

void Director::beginSceneChange() {
    leaving_ = std::exchange(running_, std::move(next_));
    transition_ = std::move(nextTransition_);
    transitionFrames_ = 0;
    // The first scene has nothing to leave, so it appears at once.
    if (!leaving_) transition_ = nullptr;

    // Without a transition the two scenes never run together.
    if (!transition_) retire(leaving_);
    // Only reached with a scene when there is a transition, as retire() has emptied leaving_
    // otherwise.
    if (leaving_) leaving_->startExiting();
    running_->enter();
    if (!transition_) finishSceneChange();
    // An immediate change has already finished here, so only the work for after the change runs.
    sceneChangeBegan_ = transition_ != nullptr;
}

void Director::finishSceneChange() {
    retire(leaving_);
    transition_ = nullptr;
    sceneChanged_ = true;
    running_->finishEntering();
}

void Director::retire(RefPtr<Scene>& scene) {
    // Taking the reference out first leaves the caller's member empty, so a second retire() of it
    // does nothing.
    const RefPtr<Scene> old = std::move(scene);
    if (!old) return;
    old->exit();
    old->cleanup();
    Scheduler::get().dropIdleNodes();
    keepUntilFrameEnd(old);
}

float Director::transitionProgress() const {
    const float duration = transition_->getDuration();
    // A transition without length counts as complete, which also avoids dividing by zero.
    return duration > 0 ? std::min(transitionFrames_ * kFrameSeconds / duration, 1.0f) : 1;
}

void Director::draw(Renderer& renderer) {
    if (transition_) {
        transition_->draw(renderer, *leaving_, *running_, transitionProgress());
    } else if (running_) {
        running_->visit(renderer, {});
    }
}

void Director::shutDown() {
    retire(leaving_);
    retire(running_);
    next_ = nullptr;
    transition_ = nextTransition_ = nullptr;
    // No further update() is relied on to empty the pool that retire() has just filled.
    drainFramePool();
}

}  // namespace engine
