/*
 * Runs the application on SDL's events and a fixed-step clock. runInWindow() sets up the surface,
 * the quit signals, the sound and the screen size in that order, launches the application and, if
 * that succeeds, lets a Window loop until SDL_QUIT arrives. A turn of the loop handles the waiting
 * events, runs the steps that are due and draws once; in the background it waits for events
 * instead. Signals and requestQuit() reach the loop through SDL's event queue, so they may come
 * from another thread.
 */
#include "engine/platform/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Surface.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMinimumSide = 160;

class Window {
public:
    Window(Application& application, Surface& surface) : application_(application), surface_(surface) {}

    void run() {
        while (!quitting_) {
            SDL_Event event;
            // Blocks while in the background, so that no time is spent on turns without frames.
            // The event may itself end the background, hence the second look at inBackground_
            // below.
            if (inBackground_ && SDL_WaitEvent(&event)) handle(event);
            while (SDL_PollEvent(&event)) handle(event);
            if (!inBackground_ && !quitting_) runFrame();
        }
        // Closing a window in plain view still sends the application to the background first. If
        // it is there already, this does nothing, so it is not told twice.
        setInBackground(true);
    }

private:
    void runFrame() {
        const int steps = clock_.takeDueSteps(SteadyClock::now());
        for (int i = 0; i < steps; ++i) Director::get().update();
        // Steps that are due together share one drawing: after a stall, three of them update three
        // times and present once.
        if (steps > 0) {
            const bool drawn = renderer_.drawScreenWhenReady(surface_.getPixelSize());
            surface_.present();
            if (drawn && !std::exchange(shownFirstFrame_, true)) log::debug("The first frame is shown");
        }
        followTextTarget();
        std::this_thread::sleep_until(clock_.nextStepTime());
    }

    void setInBackground(bool background) {
        if (std::exchange(inBackground_, background) == background) return;
        log::debug("In the {}", background ? "background" : "foreground");
        if (background) {
            input_.touchCancelled();
            application_.applicationDidEnterBackground();
        } else {
            application_.applicationWillEnterForeground();
            // A fresh clock makes the next step due at once and forgets the time away, which would
            // otherwise run as up to kMaxCatchUp steps.
            clock_ = FrameClock(SteadyClock::now());
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            quitting_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.touchCancelled();
            // Reads the window's state after any window event instead of matching kinds of event;
            // setInBackground() ignores a state that has not changed.
            setInBackground(SDL_GetWindowFlags(surface_.getWindow()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        } else if (!inBackground_) {
            handleMouse(event);
            handleKeyboard(event);
        }
    }

    void handleMouse(const SDL_Event& event) {
        const bool isLeft = event.button.button == SDL_BUTTON_LEFT;
        if (event.type == SDL_MOUSEBUTTONDOWN && isLeft) {
            const Vec2 point = toWorld(event.button.x, event.button.y);
            // A touch cannot begin on the bars around the picture, but moves and releases pass
            // from anywhere, so that a drag which leaves the picture still ends.
            if (Rect{{}, Director::get().getVisibleSize()}.contains(point)) input_.touchBegan(point);
        } else if (event.type == SDL_MOUSEBUTTONUP && isLeft) {
            input_.touchEnded(toWorld(event.button.x, event.button.y));
        } else if (event.type == SDL_MOUSEMOTION) {
            // Kept for the wheel, which is reported at the pointer's last place.
            pointer_ = toWorld(event.motion.x, event.motion.y);
            input_.touchMoved(pointer_);
        } else if (event.type == SDL_MOUSEWHEEL) {
            input_.wheelTurned(pointer_, event.wheel.preciseY);
        }
    }

    void handleKeyboard(const SDL_Event& event) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (event.type == SDL_KEYUP && key == SDLK_ESCAPE) return input_.keyReleased(Key::Back);
        if (event.type == SDL_KEYUP && key == SDLK_BACKSPACE) return input_.keyReleased(Key::Backspace);

        TextTarget* target = input_.getTextTarget();
        if (!target) return;
        if (event.type == SDL_TEXTINPUT) {
            target->insertText(event.text.text);
        } else if (event.type == SDL_KEYDOWN && key == SDLK_BACKSPACE) {
            target->deleteBackward();
        } else if (event.type == SDL_KEYDOWN && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
            target->endEditing();
        }
    }

    // The system's input method is on only while something is being typed into.
    void followTextTarget() {
        const bool wanted = input_.getTextTarget();
        if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    // SDL counts y from the window's top, the world from the bottom. In a 360 by 640 window that
    // the box fills, with 720 by 1280 visible, (90, 160) turns into (90, 480) and then (180, 960).
    Vec2 toWorld(int x, int y) const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(surface_.getWindow(), &width, &height);
        const Director& director = Director::get();
        const Rect box = letterbox(director.getScreenSize(), {static_cast<float>(width), static_cast<float>(height)});
        const Vec2 inBox = Vec2{x, height - y} - box.origin;
        const Size visible = director.getVisibleSize();
        return {inBox.x * visible.width / box.size.width, inBox.y * visible.height / box.size.height};
    }

    Application& application_;
    Surface& surface_;
    InputDispatcher& input_ = InputDispatcher::get();
    Renderer renderer_;
    FrameClock clock_{SteadyClock::now()};
    Vec2 pointer_;
    bool shownFirstFrame_ = false;
    bool inBackground_ = false;
    bool quitting_ = false;
};

// A window without its icon is still a window: a missing picture is only logged.
void showIcon(SDL_Window* window, const std::string& picture) {
    if (picture.empty()) return;
    std::optional<Image> image = decodeImage(files::read(picture).value_or(""));
    if (!image) return log::warning("the window's icon {} is missing or damaged", picture);
    // The pixels are premultiplied, which only darkens the icon's soft edge a little.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, 32,
                                           image->width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    // The icon borrows the image's pixels, so this leaves them for the image to free.
    SDL_FreeSurface(icon);
}

}  // namespace

bool runInWindow(Application& application, const WindowOptions& options) {
    // Behave as a window among others, and not as a full-screen game.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const auto surface = Surface::open({.title = options.title, .size = options.screen});
    if (!surface) return false;
    log::debug("Drawing with {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    SDL_SetWindowMinimumSize(surface->getWindow(), kMinimumSide, kMinimumSide);
    showIcon(surface->getWindow(), options.icon);
    SDL_GL_SetSwapInterval(1);

    // Declared after the surface and so destroyed before it: the watching thread has been joined
    // when SDL's video closes.
    const QuitSignals signals(requestQuit);
    audio::openDevice();
    Director::get().setScreenSize(options.screen);
    const bool launched = application.applicationDidFinishLaunching();
    // The temporary Window, with its Renderer, is gone at the end of this statement, while the GL
    // context still exists and before shutDown().
    if (launched) Window(application, *surface).run();
    Director::get().shutDown();
    audio::closeDevice();
    return launched;
}

void requestQuit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace engine
