// Plays the named clips of one node file on one instance of it. What ObjAni and ObjToolAni have in common.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/timeline/Timeline.h"

class ClipPlayer {
public:
    // Starts afresh when a clean-up has stopped the timeline, as happens to everything that goes back to a pool.
    void setAnimation(std::string_view clip, bool loop);

    // One thing can wait for the next last frame, looped or not. Whichever of these was called last is that thing.
    void addAnimation(std::string_view clip, bool loop);
    // An empty `onComplete` changes nothing. `onEnd`, if there is one, runs right after it.
    void setCompleteListener(std::function<void()> onComplete, std::function<void()> onEnd = {});

    // The same in the shape of a skeletal character's, so that a caller may drive either: the track and the delay
    // are of no account here.
    void setAnimation(int /*track*/, std::string_view clip, bool loop) { setAnimation(clip, loop); }
    void addAnimation(int /*track*/, std::string_view clip, bool loop, float /*delay*/ = 0) {
        addAnimation(clip, loop);
    }

    engine::Timeline& getTimeline() const { return *timeline_; }

protected:
    // Loops through the whole file. `target` is not owned.
    void startTimeline(engine::Node& target, std::string_view file);

private:
    engine::Node* target_ = nullptr;
    std::string file_;
    engine::RefPtr<engine::Timeline> timeline_;
};
