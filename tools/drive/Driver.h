// Plays the real game without a person: off-screen, on the simulated clock, as fast as it can go. The same options and
// input give the same run. The game's state is global, so a process has one driver. What fails throws a Failure.
#pragma once

#include <iostream>

#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "host/recording/RecordingHost.h"
#include "screens/AppDelegate.h"
#include "tools/drive/Camera.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Tree.h"

namespace drive {

struct Options {
    engine::Size screen{720, 1280};
    uint32_t seed = 1;
    std::string now = "2026-03-02T10:00:00";
    HostConfig hostConfig;
    bool drawEveryFrame = false;
    // Logs each frame that takes this long or longer, in milliseconds, with its scene and layers. Off at 0.
    double slowFrameMs = 0;
    // Prints a line when the game has loaded a save, is about to write one, and has written it whole.
    bool reportSaves = false;
    std::ostream* out = &std::cout;  // For the commands' results.
};

// Of every frame since they were last taken.
struct FrameTimes {
    std::vector<double> updateMs;
    std::vector<double> frameMs;
    int drawCallsMax = 0;
};

class Driver {
public:
    static constexpr int kPatience = 3600;  // Frames.

    // Launches the game, as far as the logo. The resource root and the writable path are set before.
    explicit Driver(Options options = {});
    Driver(const Driver&) = delete;
    ~Driver();

    void runFrames(int count);
    // False when `isDone` has not come true within that many frames.
    bool runUntil(const std::function<bool()>& isDone, int frames = kPatience);
    // Until the node is there and no scene is changing; until it is gone.
    engine::Node& waitFor(std::string_view path, int frames = kPatience);
    void waitUntilGone(std::string_view path, int frames = kPatience);
    engine::Node& get(std::string_view path) const;

    // These take a frame or more each. Touches are real, so whatever covers the spot takes them.
    void tap(engine::Vec2 point);
    // At its centre, once it has come into reach.
    void tap(engine::Node& node);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void pressBack();
    void type(std::string_view text);
    void visitBackground(double seconds);

    // GL starts with the first call.
    Camera& camera();
    RecordingHost& host() { return host_; }
    // For the player's own choices. The game never draws from it.
    engine::Random& random() { return random_; }
    std::ostream& out() const { return *options_.out; }
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }
    FrameTimes takeFrameTimes() { return std::exchange(times_, {}); }

private:
    void runFrame();
    void reportSlowFrame(double updateMs, double frameMs, const engine::Texture::Uploads& uploadsBefore) const;
    void press(const std::function<engine::Vec2()>& where);

    const Options options_;
    RecordingHost host_;
    AppDelegate game_;
    engine::Random random_;
    std::optional<Camera> camera_;
    std::vector<std::string> openedLinks_;
    FrameTimes times_;
};

}  // namespace drive
