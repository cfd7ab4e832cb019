/*
 * Plays animations on tracks and turns the result into the skeleton's pose. Time flows from
 * update() through each track to its current entry, and from there down the chain of entries that
 * it is still fading out. On the way, whatever happens is only put in a queue of notices.
 * poseAndNotify() then rebuilds the pose from the setup pose and empties that queue, so listeners
 * run when no track is being walked and may change the tracks. Each track in the map has a current
 * entry, and the code relies on this without checking.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/Log.h"

namespace engine::skeleton {

// Clearing `moved_` lets an event key exactly at the new time fire, and clearing `completed_` sets
// a finished entry going again. `played_` stays, so a queued entry's due point does not shift.
void TrackEntry::setTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, animation.duration);
    moved_ = false;
    completed_ = false;
}

// --- Tracks

void AnimationState::setMix(std::string_view from, std::string_view to, float seconds) {
    // The pair is ordered: a mix from A to B says nothing about B to A. Entries made earlier keep
    // the mix they were given.
    const SkeletonData& data = skeleton_.getData();
    mixes_[{data.findAnimation(from), data.findAnimation(to)}] = seconds;
}

TrackEntry* AnimationState::makeEntry(int track, std::string_view name, bool loop, const TrackEntry* previous) const {
    const Animation* animation = skeleton_.getData().findAnimation(name);
    if (!animation) {
        log::contentError("the skeleton has no animation \"{}\"", name);
        return nullptr;
    }
    TrackEntry* entry = create<TrackEntry>(track, *animation, loop);
    // With nothing before it on the track, the entry keeps a mix of 0.
    if (previous) {
        const auto special = mixes_.find({&previous->animation, animation});
        entry->mixDuration = special == mixes_.end() ? defaultMix_ : special->second;
    }
    return entry;
}

TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    TrackEntry* entry = makeEntry(track, name, loop, getCurrent(track));
    if (!entry) return nullptr;
    // Comes after the null check, so that an unknown name leaves the queue alone.
    tracks_[track].queue.clear();
    start(tracks_[track], *entry);
    poseAndNotify();
    return entry;
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const TrackEntry* last = getCurrent(track);
    // Testing `last` first keeps tracks_[] from creating a track without a current entry.
    if (last && !tracks_[track].queue.empty()) last = tracks_[track].queue.back();
    TrackEntry* entry = makeEntry(track, name, loop, last);
    if (!entry) return nullptr;

    entry->delay_ = delay;
    if (!last) {
        start(tracks_[track], *entry);
        poseAndNotify();
        return entry;
    }
    // The due point is measured in what the previous entry has played. If that has played 4.5 s
    // and has 1.5 s left in its pass, a delay of 0 with a mix of 0.2 s gives 4.5 + 1.5 - 0.2 =
    // 5.8.
    if (delay <= 0) {
        const double left = last->timeScale < 0 ? last->time_ : last->animation.duration - last->time_;
        entry->delay_ += last->played_ + left - entry->mixDuration;
    }
    tracks_[track].queue.emplace_back(entry);
    return entry;
}

void AnimationState::clearTrack(int track) {
    // Queued entries go with the track and get no End, since they never had a Start.
    const auto cleared = tracks_.extract(track);
    if (!cleared) return;
    end(cleared.mapped().current);
    poseAndNotify();
}

TrackEntry* AnimationState::getCurrent(int track) const {
    // A lookup with [] would create an empty track.
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.get();
}

std::vector<TrackEntry*> AnimationState::getCurrentEntries() const {
    std::vector<TrackEntry*> entries;
    for (const auto& [index, track] : tracks_) entries.push_back(track.current);
    return entries;
}

void AnimationState::start(Track& track, TrackEntry& entry) {
    // The old entry may itself still be fading out another, so quick changes build a chain.
    entry.fading_ = std::exchange(track.current, &entry);
    notices_.push_back({&entry, EventType::Start});
}

// Ends the entry, and all those that it was still taking over from.
void AnimationState::end(RefPtr<TrackEntry> entry) {
    for (; entry; entry = std::exchange(entry->fading_, nullptr)) notices_.push_back({entry, EventType::End});
}

// --- Time

void AnimationState::update(float seconds) {
    // Negative time counts as none.
    for (auto& [index, track] : tracks_) advanceTrack(track, std::max(seconds, 0.0f));
    poseAndNotify();
}

void AnimationState::advanceTrack(Track& track, double seconds) {
    // Only an entry started on an empty track waits here. A wait of 0.3 s in a frame of 0.5 s
    // leaves 0.2 s to play.
    if (double& wait = track.current->delay_; wait > 0) {
        const double waited = std::min(wait, seconds);
        seconds -= waited;
        wait -= waited;
        if (wait > 0) return;
    }
    // The time is cut where a queued entry is due, so that each gets exactly its share of a long frame.
    while (!track.queue.empty()) {
        TrackEntry& current = *track.current;
        TrackEntry& next = *track.queue.front();
        const double rate = std::abs(current.timeScale);
        // At rate 0 the due point never comes nearer, and the division below would be by zero.
        if (rate == 0 || !hasReached(current.played_ + seconds * rate, next.delay_)) break;

        // With 1.8 played, a due point of 2 and a rate of 2, the old entry gets 0.1 s of a 0.25 s
        // frame and the next one 0.15 s. A due point already past gives 0.
        const double untilDue = std::max((next.delay_ - current.played_) / rate, 0.0);
        advanceEntry(current, untilDue, true);
        seconds = std::max(seconds - untilDue, 0.0);
        // Once the entry is current, a leftover due point would be taken for a wait.
        next.delay_ = 0;
        start(track, next);
        // By now the track's `current` refers to the entry too, so dropping it from the queue does
        // not free it.
        track.queue.pop_front();
    }
    advanceEntry(*track.current, seconds, true);
}

void AnimationState::advanceEntry(TrackEntry& entry, double seconds, bool withEvents) {
    if (entry.fading_) {
        const double mixLeft = std::max(entry.mixDuration - entry.mixTime_, 0.0);
        // A fading entry moves on only for the rest of the mix, and fires no event keys, though it
        // can still complete.
        if (mixLeft > 0) advanceEntry(*entry.fading_, std::min(seconds, mixLeft), false);
        // The mix runs in real seconds, whatever the time scale.
        entry.mixTime_ += seconds;
        if (hasReached(entry.mixTime_, entry.mixDuration)) end(std::exchange(entry.fading_, nullptr));
    }
    advanceTime(entry, seconds * entry.timeScale, withEvents);
}

// A step that spans several passes counts as one.
void AnimationState::advanceTime(TrackEntry& entry, double step, bool withEvents) {
    // Counts on after completion, because queued entries are timed by it.
    entry.played_ += std::abs(step);
    if (entry.completed_ && !entry.loop) return;

    const bool forwards = entry.timeScale >= 0;
    const double duration = entry.animation.duration;
    const double left = forwards ? duration - entry.time_ : entry.time_;
    if (!hasReached(std::abs(step), left)) return moveTo(entry, entry.time_ + step, withEvents);

    moveTo(entry, forwards ? duration : 0, withEvents);
    notices_.push_back({&entry, EventType::Complete});
    entry.completed_ = true;
    if (!entry.loop || duration == 0) return;

    // From 0.75 in a pass of 1 s, a step of 2.5 s leaves 2.25 beyond the end, which lands at 0.25
    // with a single Complete.
    const double beyond = std::fmod(std::max(std::abs(step) - left, 0.0), duration);
    entry.setTime(forwards ? 0 : entry.animation.duration);
    moveTo(entry, forwards ? beyond : duration - beyond, withEvents);
}

void AnimationState::moveTo(TrackEntry& entry, double time, bool withEvents) {
    const double from = std::exchange(entry.time_, time);
    const bool fromHasFired = std::exchange(entry.moved_, true);
    if (!withEvents) return;

    const Keys<Event>& keys = entry.animation.events;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key<Event>& key = keys[time < from ? keys.size() - 1 - i : i];
        // Both ends count, so a key at 0.5 fires on the step that arrives there, and
        // `fromHasFired` keeps the step that leaves from firing it again. Going backwards, the
        // keys are walked in reverse to be told in the order passed.
        const bool passed = key.time >= std::min(from, time) && key.time <= std::max(from, time);
        if (passed && !(fromHasFired && key.time == from)) notices_.push_back({&entry, EventType::Event, &key.value});
    }
}

// --- The pose

void AnimationState::poseAndNotify() {
    if (!tracks_.empty()) {
        skeleton_.setToSetupPose();
        // The map runs from the lowest track up, which is what lets higher tracks override.
        for (const auto& [index, track] : tracks_) applyEntry(*track.current);
        skeleton_.updateWorldTransforms();
    }

    // What a listener causes is told after it has returned.
    if (std::exchange(notifying_, true)) return;
    while (!notices_.empty()) {
        // Taken out before the call, since the listener may add notices to the queue.
        const Notice notice = std::move(notices_.front());
        notices_.pop_front();
        listener_(*notice.entry, notice.type, notice.event);
    }
    notifying_ = false;
}

void AnimationState::applyEntry(const TrackEntry& entry) {
    if (entry.delay_ > 0) return;
    // A mix of 0 always ends here, so the division below never has a zero divisor.
    if (!entry.fading_ || entry.mixTime_ >= entry.mixDuration) return skeleton_.apply(entry.animation, entry.getTime());

    // Both start from what the lower tracks left, so whatever only one of them keys fades from or to that.
    const Pose below = skeleton_.getPose();
    // Recursion poses the whole chain of fading entries first. At 0.1 s into a mix of 0.4 s,
    // mixWith() is then given 0.25.
    applyEntry(*entry.fading_);
    const Pose faded = skeleton_.getPose();
    skeleton_.setPose(below);
    skeleton_.apply(entry.animation, entry.getTime());
    skeleton_.mixWith(faded, static_cast<float>(entry.mixTime_ / entry.mixDuration));
}

}  // namespace engine::skeleton
