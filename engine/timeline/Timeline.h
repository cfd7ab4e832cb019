// The action that plays a node file's clips on an instance of its tree, at 60 frames a second.
//
// It stays on its node when a clip ends, ready to play again, until a clean-up stops it. A timeline that joins a node
// clears away the earlier ones that nobody holds or waits for, so keep one that you will use again in a RefPtr.
// Callbacks may do anything: clear or replace themselves, play another clip, remove the node.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

namespace nodefile {
struct Clip;
struct File;
struct Part;
}  // namespace nodefile

class Timeline : public Action {
public:
    using LastFrameCallback = std::function<void()>;
    using FrameEventCallback = std::function<void(std::string_view event)>;

    // Use loadTimeline().
    explicit Timeline(const nodefile::File& file);
    ~Timeline() override;

    // These three show their first pose at once.
    // An unknown clip is a content error, and leaves what is playing alone.
    void play(std::string_view clip, bool loop);
    // From `frame` to the end of the file, through all its clips.
    void playFrom(int frame, bool loop);
    void pauseAt(int frame);

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return !paused_ && !ended_; }

    bool hasClip(std::string_view clip) const;
    // Counted from the start of the file.
    int getCurrentFrame() const { return static_cast<int>(frame_); }
    // The frames of all the clips together.
    int getDuration() const;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = std::max(speed, 0.0f); }

    // Called when a single play ends, and at the end of every loop. It stays set when another clip starts; null clears
    // it.
    void setLastFrameCallback(LastFrameCallback callback);
    void setFrameEventCallback(FrameEventCallback callback);

    // The copy has no callbacks, and has not been told to play.
    Timeline* clone() const override;
    bool step(float dt) override;

private:
    friend class FileInstance;

    void onStart() override;
    void onStop() override;

    void begin(const nodefile::Clip* clip, int from, int to, bool loop);
    void rewind();
    const nodefile::Clip* clipNamed(std::string_view name) const;
    bool advanceTo(float frame);
    bool fireEvents();
    void showPose();
    bool isAbandoned() const;

    const nodefile::File* file_;
    std::vector<nodefile::Part> parts_;      // The nodes that the tracks move; empty unless running.
    const nodefile::Clip* clip_ = nullptr;   // Null while playing through the whole file.
    const nodefile::Clip* posed_ = nullptr;  // The clip whose still tracks the nodes already show.
    float frame_ = 0;
    float speed_ = 1;
    int from_ = 0;
    int to_ = 0;
    size_t nextEvent_ = 0;
    unsigned takes_ = 0;  // Counts the starts and stops, so that a step can tell when a callback has made one.
    bool begun_ = false;  // It has been told what to show.
    bool looping_ = false;
    bool paused_ = false;
    bool ended_ = true;
    bool yields_ = false;  // An instance started it by itself, so any other timeline replaces it.
    std::shared_ptr<const LastFrameCallback> onLastFrame_;
    std::shared_ptr<const FrameEventCallback> onFrameEvent_;
};

}  // namespace engine
