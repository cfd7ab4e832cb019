/*
 * Moves a position, counted in frames from the start of the file, through one clip or the whole
 * file, and poses the nodes to match. Each step shows the pose first, then fires the events
 * passed, then handles the end of the play. Callbacks may restart or stop the timeline in the
 * middle of a step, so every start and stop raises `takes_`, and the code that made the call gives
 * up its work when the number has changed.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/timeline/FileInstance.h"

namespace engine {

using namespace nodefile;

namespace {

// Steps that should add up to a whole frame may fall this far short of it.
constexpr float kFrameSlack = 0.01f;

float snapped(float frame) {
    const float whole = std::ceil(frame);
    // 59.995 becomes 60, so an end or an event is not put off by a step through rounding; 59.5
    // stays.
    return whole - frame < kFrameSlack ? whole : frame;
}

// Shared, so that a callback can be held through its own replacement without copying it.
template <class Callback>
std::shared_ptr<const Callback> share(Callback callback) {
    // An empty callback becomes a null pointer, so testing the pointer tells whether one is set.
    return callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
}

// The frame at which two clips meet belongs to the later one.
const Clip* clipAt(const File& file, float frame) {
    if (file.clips.empty()) return nullptr;
    // With clips starting at 0 and 30, frame 29 gives the first and frame 30 the second. Stepping
    // back by one is valid because the first clip starts at 0.
    return &*(std::ranges::upper_bound(file.clips, static_cast<int>(frame), {}, &Clip::start) - 1);
}

}  // namespace

// Only the address is kept, so the file must outlive the timeline.
Timeline::Timeline(const File& file) : file_(&file) {}

Timeline::~Timeline() = default;

Timeline* Timeline::clone() const {
    auto* const copy = create<Timeline>(*file_);
    copy->setTag(getTag());
    copy->speed_ = speed_;
    return copy;
}

void Timeline::play(std::string_view name, bool loop) {
    if (const Clip* clip = clipNamed(name)) {
        begin(clip, clip->start, clip->end, loop);
    } else if (file_->nodes.empty()) {
        // load() has already reported this file. An empty play ends at the next step, so whoever
        // waits for the last frame still gets the call.
        playFrom(0, loop);
    } else {
        log::contentError("node file {} has no clip \"{}\"", file_->name, name);
    }
}

void Timeline::playFrom(int frame, bool loop) {
    begin(nullptr, std::clamp(frame, 0, getDuration()), getDuration(), loop);
}

void Timeline::pauseAt(int frame) {
    playFrom(frame, false);
    // This must come second, since starting a play clears the pause.
    pause();
}

bool Timeline::hasClip(std::string_view clip) const {
    return clipNamed(clip);
}

int Timeline::getDuration() const {
    return file_->clips.empty() ? 0 : file_->clips.back().end;
}

void Timeline::setLastFrameCallback(LastFrameCallback callback) {
    onLastFrame_ = share(std::move(callback));
}

void Timeline::setFrameEventCallback(FrameEventCallback callback) {
    onFrameEvent_ = share(std::move(callback));
}

bool Timeline::step(float dt) {
    if (!isPlaying()) return false;
    // A callback may drop the last other reference to either, and members are still read
    // afterwards.
    const RefPtr<Timeline> self = this;
    const RefPtr<Node> node = getTarget();

    float frame = snapped(frame_ + dt * kFramesPerSecond * speed_);
    // A long step can pass the end several times. In a loop of 0 to 30, going from 25 by 40 frames
    // gives 65: the end is shown and reported twice, and the loop goes on at 5.
    while (frame >= static_cast<float>(to_)) {
        if (!advanceTo(static_cast<float>(to_))) return false;
        const unsigned take = takes_;
        ended_ = !looping_;
        // The state is settled before the callback runs, so a play that the callback starts is not
        // overwritten.
        if (looping_) rewind();
        if (const auto callback = onLastFrame_) (*callback)();
        // A play of no length would never use up `frame`, so it stops here after one call.
        if (takes_ != take || !isPlaying() || from_ == to_) return false;
        frame -= static_cast<float>(to_ - from_);
    }
    advanceTo(frame);
    return false;
}

void Timeline::onStart() {
    ++takes_;
    parts_ = FileInstance::findParts(target(), *file_);
    if (auto* instance = dynamic_cast<FileInstance*>(&target())) instance->addTimeline(*this);
    posed_ = nullptr;
    // A play begun before the timeline had a target could not show its pose then.
    if (begun_) showPose();
}

void Timeline::onStop() {
    ++takes_;
    parts_.clear();
    if (auto* instance = dynamic_cast<FileInstance*>(&target())) instance->removeTimeline(*this);
}

void Timeline::begin(const Clip* clip, int from, int to, bool loop) {
    ++takes_;
    clip_ = clip;
    from_ = from;
    to_ = to;
    looping_ = loop;
    begun_ = true;
    paused_ = ended_ = false;
    posed_ = nullptr;
    rewind();
    // Events on the first frame are not fired here but by the next step.
    showPose();
}

void Timeline::rewind() {
    frame_ = static_cast<float>(from_);
    const std::vector<Event>& events = file_->events;
    // A clip uses its own first event, because one at the frame where two clips meet may belong to
    // the earlier. Otherwise the search finds the first event at or after `from_`.
    nextEvent_ =
        clip_ ? clip_->firstEvent : std::ranges::lower_bound(events, from_, {}, &Event::frame) - events.begin();
}

const Clip* Timeline::clipNamed(std::string_view name) const {
    const auto found =
        std::ranges::find_if(file_->clips, [&](const Clip& clip) { return file_->string(clip.name) == name; });
    return found == file_->clips.end() ? nullptr : &*found;
}

// False when a callback has paused or stopped the timeline, or started something else.
bool Timeline::advanceTo(float frame) {
    frame_ = frame;
    showPose();
    return fireEvents();
}

bool Timeline::fireEvents() {
    const unsigned take = takes_;
    const size_t end = clip_ ? clip_->endEvent : file_->events.size();
    while (nextEvent_ < end && file_->events[nextEvent_].frame <= getCurrentFrame()) {
        // Moves on before the call, so that a callback that pauses does not get the same event
        // again on resuming.
        const Event& event = file_->events[nextEvent_++];
        if (const auto callback = onFrameEvent_) (*callback)(file_->string(event.name));
        if (takes_ != take || paused_) return false;
    }
    return true;
}

void Timeline::showPose() {
    // At its end frame a clip that plays alone must still show itself, where clipAt() would give
    // the next one.
    const Clip* const clip = clip_ ? clip_ : clipAt(*file_, frame_);
    if (!clip || parts_.empty()) return;
    const bool isNew = std::exchange(posed_, clip) != clip;
    if (isNew) {
        for (Part& part : parts_) part.picture.reset();
    }
    const float frame = frame_ - static_cast<float>(clip->start);
    for (const Track& track : clip->tracks) {
        // Keys count from the clip's start: frame 40 is 10 in a clip that starts at 30. A track
        // with one key never changes, so it is shown once per clip.
        if (isNew || track.keys.size() > 1) parts_[track.part].show(*file_, track, frame);
    }
}

bool Timeline::isAbandoned() const {
    const bool isAwaited = isPlaying() && (onLastFrame_ || onFrameEvent_);
    return yields_ || (referenceCount() == 1 && !isAwaited);
}

}  // namespace engine
