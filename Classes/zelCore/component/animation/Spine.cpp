/*
 * Wraps a skeleton node as a scene node that is driven by track number and animation name.
 * initWithFile() adopts a skeleton made from the data that EditorDataManager shares, and the
 * playing calls and look-ups reach that node through withSkeleton(). Callbacks take a longer path:
 * toListener() gives them the node's signature, posted() defers them, and listen() puts them in
 * the one slot of their event type. A weak reference to alive_ tells a deferred callback whether
 * its character is gone.
 */
#include "zelCore/component/animation/Spine.h"

#include "engine/base/Post.h"
#include "zelCore/component/editorData/EditorDataManager.h"

using namespace engine::skeleton;

namespace cc {
namespace {

// An empty callback must stay an empty listener. Wrapped in the lambda it would look set, pass the
// checks in posted() and setCompleteListener(), and throw when called.
SkeletonNode::Listener toListener(Spine::Callback callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](TrackEntry& entry, const Event*) { callback(entry); };
}

}  // namespace

Spine* Spine::create(std::string_view name) {
    auto* spine = engine::create<Spine>();
    return spine->initWithFile(name) ? spine : nullptr;
}

bool Spine::initWithFile(std::string_view name) {
    const auto data = EditorDataManager::getInstance().getSpineAnimationDataBy(name);
    // Data that cannot be loaded leaves the present skeleton, if any, as it was.
    if (data) adoptSkeleton(*this, data->getSkeletonData());
    return data != nullptr;
}

// --- Playing

TrackEntry* Spine::setAnimation(int track, std::string_view name, bool loop) {
    return withSkeleton([&](auto& node) { return node.getState().setAnimation(track, name, loop); });
}

TrackEntry* Spine::addAnimation(int track, std::string_view name, bool loop, float delay) {
    return withSkeleton([&](auto& node) { return node.getState().addAnimation(track, name, loop, delay); });
}

void Spine::clearTrack(int track) {
    withSkeleton([&](auto& node) { node.getState().clearTrack(track); });
}

void Spine::reverseAnimation(int track) {
    withSkeleton([&](auto& node) { node.reverseAnimation(track); });
}

void Spine::pauseAnimation() {
    withSkeleton([](auto& node) { node.setPlaying(false); });
}

void Spine::resumeAnimation() {
    withSkeleton([](auto& node) { node.setPlaying(true); });
}

float Spine::getTimeScale() const {
    return withSkeleton([](auto& node) { return node.getTimeScale(); });
}

void Spine::setTimeScale(float scale) {
    withSkeleton([&](auto& node) { node.setTimeScale(scale); });
}

bool Spine::setSkin(std::string_view name) {
    return withSkeleton([&](auto& node) { return node.getSkeleton().setSkin(name); });
}

void Spine::setSkeletonFlipX(bool flip) {
    withSkeleton([&](auto& node) { node.getSkeleton().setFlipX(flip); });
}

void Spine::setSkeletonFlipY(bool flip) {
    withSkeleton([&](auto& node) { node.getSkeleton().setFlipY(flip); });
}

// --- Look-ups

AnimationState* Spine::getState() const {
    return withSkeleton([](auto& node) { return &node.getState(); });
}

Skeleton* Spine::getSkeleton() const {
    return withSkeleton([](auto& node) { return &node.getSkeleton(); });
}

const Animation* Spine::findAnimation(std::string_view name) const {
    return withSkeleton([&](auto& node) { return node.getSkeleton().getData().findAnimation(name); });
}

const Bone* Spine::findBone(std::string_view name) const {
    return withSkeleton([&](auto& node) { return node.getSkeleton().findBone(name); });
}

const Slot* Spine::findSlot(std::string_view name) const {
    return withSkeleton([&](auto& node) { return node.getSkeleton().findSlot(name); });
}

const Skin* Spine::findSkin(std::string_view name) const {
    return withSkeleton([&](auto& node) { return node.findSkin(name); });
}

const engine::skeleton::EventData* Spine::findEvent(std::string_view name) const {
    return withSkeleton([&](auto& node) { return node.findEvent(name); });
}

int Spine::getAnimationsCount() const {
    return withSkeleton([](auto& node) { return static_cast<int>(node.getSkeleton().getData().animations.size()); });
}

// An unknown name gives 0, the same as an animation without length; findAnimation() tells the two
// apart.
float Spine::getAnimationDuration(std::string_view name) const {
    const Animation* animation = findAnimation(name);
    return animation ? animation->duration : 0;
}

// --- Listeners

void Spine::listen(EventType type, Listener listener) {
    withSkeleton([&](auto& node) { node.setListener(type, std::move(listener)); });
}

// Works in two stages: the returned listener only queues a task when the event fires, and the task
// calls the real one later. The task has its own copy, so clearing or replacing a listener does
// not call off what is already queued.
Spine::Listener Spine::posted(Listener listener) const {
    if (!listener) return {};
    // The pointer is weak, since a shared one would keep alive_ from ever expiring.
    return [listener = std::move(listener), alive = std::weak_ptr(alive_)](TrackEntry& entry, const Event* event) {
        // The track may drop its entry before the task runs, so the task holds a reference to it.
        engine::post([listener, alive, held = engine::RefPtr(&entry), event] {
            if (!alive.expired()) listener(*held, event);
        });
    };
}

void Spine::setCompleteListener(Callback onComplete, Callback onEnd) {
    // Without onComplete the whole listener is cleared, and onEnd is dropped with it.
    if (!onComplete) return listen(EventType::Complete, {});
    // For a track that completes three passes, onComplete runs three times at once, and after each
    // of them one onEnd is queued.
    listen(EventType::Complete, [onComplete = std::move(onComplete), postEnd = posted(toListener(std::move(onEnd)))](
                                    TrackEntry& entry, const Event*) {
        onComplete(entry);
        if (postEnd) postEnd(entry, nullptr);
    });
}

void Spine::setTrackCompleteListener(TrackEntry* entry, Callback callback) {
    if (!entry) return;
    // Set on the entry, so it belongs to this one playing and leaves the character's own Complete
    // listener in place. An empty callback leaves a function that does nothing.
    entry->onComplete = [listener = posted(toListener(std::move(callback)))](TrackEntry& completed) {
        if (listener) listener(completed, nullptr);
    };
}

void Spine::setStartListener(Callback callback) {
    listen(EventType::Start, posted(toListener(std::move(callback))));
}

void Spine::setEndListener(Callback callback) {
    listen(EventType::End, posted(toListener(std::move(callback))));
}

void Spine::setEventListener(EventCallback callback) {
    if (!callback) return listen(EventType::Event, {});
    listen(EventType::Event, posted([callback](TrackEntry& entry, const Event* event) { callback(entry, *event); }));
}

void Spine::setEventNameListener(std::function<void(const std::string&)> callback) {
    // The slot is shared with setEventListener(), so an empty callback here removes that listener
    // too.
    if (!callback) return listen(EventType::Event, {});
    listen(EventType::Event, [callback](TrackEntry&, const Event* event) { callback(event->data->name); });
}

}  // namespace cc
