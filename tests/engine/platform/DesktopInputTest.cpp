// A real window on a display of its own, worked with a real pointer and real keys.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/base/Post.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Runs an X server for as long as the object lives and points this process at it. The environment
// must be set before the window opens, and the xdotool commands inherit it.
class VirtualDisplay {
public:
    // The shell prints its process number and exec then turns it into Xvfb, so the number stays
    // right for kill. With -displayfd 1 the server picks a free display and prints it once it is
    // ready, so reading both numbers also waits for the start.
    VirtualDisplay() : server_(popen("echo $$; exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1024x768x24", "r")) {
        int number = 0;
        if (std::fscanf(server_, "%d %d", &process_, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        // pclose waits for the child to end, so the server has to be told to stop first.
        kill(process_, SIGTERM);
        pclose(server_);
    }

private:
    FILE* server_;
    int process_ = 0;
};

// Notes all that reaches it, for another thread to wait for.
class Witness : public Application, public Scene, public WheelTarget, public TextTarget {
public:
    // Whether the next thing to happen is `what`.
    testing::AssertionResult sees(std::string_view what) {
        // Each call uses up one note, in order, so an unexpected event makes the next check fail.
        // The player thread waits here while the game adds notes under the same lock.
        std::unique_lock lock(mutex_);
        if (!noted_.wait_for(lock, 60s, [this] { return seen_ < notes_.size(); })) return testing::AssertionFailure();
        const std::string& note = notes_[seen_++];
        return testing::AssertionResult(note == what) << note;
    }

    bool applicationDidFinishLaunching() override {
        setContentSize(Director::get().getVisibleSize());
        setTouchListener({.began = [this](const Touch& touch) { return note("down", touch); },
                          .ended = [this](const Touch& touch) { note("up", touch); }});
        setKeyListener([this](Key key) {
            if (key == Key::Backspace) return post([this] { note("backspace"); });
            // The target is set before "back" is noted two rounds of posted work later, so the
            // player cannot type before it is in place.
            InputDispatcher::get().setTextTarget(this);
            post([this] { post([this] { note("back"); }); });
        });
        Director::get().replaceScene(this);
        post([this] { note("running"); });
        return true;
    }
    void applicationDidEnterBackground() override { note("background"); }
    void applicationWillEnterForeground() override { note("foreground"); }

    void onWheel(float notches) override { note(fmt::format("wheel {}", notches)); }
    void insertText(std::string_view text) override { note(std::string(text)); }
    void deleteBackward() override { note("delete"); }
    void endEditing() override {
        InputDispatcher::get().setTextTarget(nullptr);
        note("done");
    }

private:
    bool note(std::string_view what, const Touch& touch) {
        return note(fmt::format("{} {} {}", what, touch.location.x, touch.location.y));
    }
    bool note(std::string what) {
        const std::lock_guard lock(mutex_);
        notes_.push_back(std::move(what));
        noted_.notify_all();
        // The constant true serves the touch listener, whose began hands it on as its answer.
        return true;
    }

    std::mutex mutex_;
    std::condition_variable noted_;
    std::vector<std::string> notes_;
    size_t seen_ = 0;
};

// The 720 by 1280 game fills 360 by 640 pixels in the middle of the window. Pointer (330, 600)
// becomes (330 - 320) * 2 = 20 and, counted from the bottom, (640 - 600) * 2 = 80. The click at
// 100 lands in the margin and expects nothing, which the next step confirms by seeing its own
// "down" first.
void play(Witness& game) {
    const struct {
        std::string_view action;
        std::vector<std::string_view> effects;
    } steps[] = {
        // The screen is now at half size, between margins of 320 pixels.
        {"windowmove %1 0 0 windowsize --sync %1 1000 640 windowfocus --sync %1", {}},
        {"mousemove 100 100 click 1", {}},
        {"mousemove 330 600 mousedown 1 mousemove 500 40 mouseup 1", {"down 20 80", "up 360 1200"}},
        {"click 3 click 4", {"wheel 1"}},
        {"key --window 0 BackSpace", {"backspace"}},
        {"key --window 0 Escape", {"back"}},
        {"key --window 0 p BackSpace Return", {"p", "delete", "done"}},
        {"windowunmap %1", {"background"}},
        {"windowmap %1", {"foreground"}},
    };
    ASSERT_TRUE(game.sees("running"));
    for (const auto& [action, effects] : steps) {
        ASSERT_EQ(std::system(fmt::format("xdotool search --name Witness {}", action).c_str()), 0) << action;
        for (const std::string_view effect : effects) ASSERT_TRUE(game.sees(effect)) << effect;
    }
}

TEST(DesktopInput, ReachesTheGameThroughTheLetterbox) {
    const VirtualDisplay display;
    const RefPtr game = create<Witness>();
    // Declared last, so it is joined before the game and the display go. A failed check merely
    // returns from play, and requestQuit still ends the window loop.
    const std::jthread player([witness = game.get()] {
        play(*witness);
        requestQuit();
    });
    EXPECT_TRUE(runInWindow(*game, {.title = "Witness"}));
}

}  // namespace
