// A skeletal character, made from the name of its files and driven by track and animation name:
//
//     cc::Spine* fox = cc::Spine::create("fox");
//     fox->setAnimation(0, "jump", false);
//     fox->addAnimation(0, "idle", true);
#pragma once

#include "zelCore/NullClass.h"
#include "zelCore/component/animation/SkeletonOwner.h"

namespace cc {

class Spine : public engine::Node, public SkeletonOwner {
public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const engine::skeleton::Event&)>;

    // Null when its files cannot be read.
    static Spine* create(std::string_view name);
    bool initWithFile(std::string_view name);

    // --- Playing. AnimationState has the details.

    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);
    void reverseAnimation(int track);
    void pauseAnimation();
    void resumeAnimation();
    float getTimeScale() const;
    void setTimeScale(float scale);

    // False when there is no such skin.
    bool setSkin(std::string_view name);
    void setSkeletonFlipX(bool flip);
    void setSkeletonFlipY(bool flip);

    // --- Look-ups. An unknown name gives null or 0.

    engine::skeleton::AnimationState* getState() const;
    engine::skeleton::Skeleton* getSkeleton() const;
    const engine::skeleton::Animation* findAnimation(std::string_view name) const;
    const engine::skeleton::Bone* findBone(std::string_view name) const;
    const Slot* findSlot(std::string_view name) const;
    const engine::skeleton::Skin* findSkin(std::string_view name) const;
    const engine::skeleton::EventData* findEvent(std::string_view name) const;
    int getAnimationsCount() const;
    float getAnimationDuration(std::string_view name) const;
    static float getAnimationDuration(const TrackEntry* entry) { return entry ? entry->animation.duration : 0; }
    static std::string getAnimationName(const TrackEntry* entry) { return entry ? entry->animation.name : ""; }

    // --- Listeners. An empty callback clears one. Those that are posted run after the frame's updates, and only if
    // the character still exists.

    // At the end of every pass: `onComplete` at once, and `onEnd` posted.
    void setCompleteListener(Callback onComplete, Callback onEnd = {});
    // These four are posted.
    void setTrackCompleteListener(TrackEntry* entry, Callback callback);
    void setStartListener(Callback callback);
    void setEndListener(Callback callback);
    void setEventListener(EventCallback callback);
    // At once. It takes the event listener's place.
    void setEventNameListener(std::function<void(const std::string&)> callback);

private:
    using Listener = SkeletonAnimation::Listener;

    void listen(engine::skeleton::EventType type, Listener listener);
    Listener posted(Listener listener) const;

    std::shared_ptr<NullClass> alive_ = std::make_shared<NullClass>();
};

}  // namespace cc
