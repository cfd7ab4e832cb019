// Which animations a skeleton plays. Each track plays one at a time, with more queued behind it, and a higher track
// overrides a lower one in whatever it keys.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

// One play of one animation. One that does not loop holds its last pose until it is replaced.
class TrackEntry : public Ref {
public:
    TrackEntry(int trackIndex, const Animation& played, bool loops)
        : track(trackIndex), animation(played), loop(loops) {}

    // Seconds into the present pass.
    float getTime() const { return static_cast<float>(time_); }
    // Carries on from there, even after it has completed.
    void setTime(float seconds);

    const int track;
    const Animation& animation;
    bool loop;              // Cleared, it lets the present pass finish.
    float timeScale = 1;    // Negative plays backwards.
    float mixDuration = 0;  // Seconds over which it takes over from the entry before it.
    std::function<void(TrackEntry&)> onComplete;

private:
    friend class AnimationState;

    double time_ = 0;
    double played_ = 0;  // Over all its passes.
    double delay_ = 0;  // Queued: what the entry before it has played when it starts. On an empty track: the wait left.
    double mixTime_ = 0;
    bool moved_ = false;  // The events at `time_` have fired.
    bool completed_ = false;
    RefPtr<TrackEntry> fading_;  // The entry that it is taking over from.
};

enum class EventType {
    Start,     // The entry has become its track's current one.
    Complete,  // It has reached the end of a pass.
    End,       // It no longer has a part in the pose.
    Event,     // It has passed an event key.
};

class AnimationState {
public:
    // The event is null but for EventType::Event. A listener may change the tracks.
    using Listener = std::function<void(TrackEntry&, EventType, const Event*)>;

    // Poses the skeleton, which must outlive it.
    AnimationState(Skeleton& skeleton, Listener listener) : skeleton_(skeleton), listener_(std::move(listener)) {}

    // The seconds over which one animation fades into another. The default is 0 at first.
    void setDefaultMix(float seconds) { defaultMix_ = seconds; }
    void setMix(std::string_view from, std::string_view to, float seconds);

    // Plays it now, and drops what was queued. An unknown name is a content error, gives null and changes nothing.
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    // Queues it. A positive delay counts from the start of the entry before it. Any other is added to the end of that
    // entry's present pass, less the mix.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // With no track left playing, the pose stays as it is.
    void clearTrack(int track);

    TrackEntry* getCurrent(int track) const;
    // Of every track that has one, lowest first.
    std::vector<TrackEntry*> getCurrentEntries() const;

    // Lets time pass, poses the skeleton, and then tells the listener what happened.
    void update(float seconds);

private:
    struct Track {
        RefPtr<TrackEntry> current;
        std::deque<RefPtr<TrackEntry>> queue;
    };

    struct Notice {
        RefPtr<TrackEntry> entry;
        EventType type;
        const Event* event = nullptr;
    };

    TrackEntry* makeEntry(int track, std::string_view name, bool loop, const TrackEntry* previous) const;
    void start(Track& track, TrackEntry& entry);
    void end(RefPtr<TrackEntry> entry);

    void advanceTrack(Track& track, double seconds);
    void advanceEntry(TrackEntry& entry, double seconds, bool withEvents);
    void advanceTime(TrackEntry& entry, double step, bool withEvents);
    void moveTo(TrackEntry& entry, double time, bool withEvents);

    void poseAndNotify();
    void applyEntry(const TrackEntry& entry);

    Skeleton& skeleton_;
    Listener listener_;
    std::map<int, Track> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    float defaultMix_ = 0;
    std::deque<Notice> notices_;
    bool notifying_ = false;
};

}  // namespace engine::skeleton
