// A window with a current OpenGL ES 2 context: RGBA of 8 bits each, 24 bits of depth and 8 of stencil.
// There is one at a time, on the engine thread, and it outlives the Renderer that draws on it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

class Surface {
public:
    struct Options {
        std::string title;
        Size size{720, 1280};
        bool offscreen = false;  // Needs no display. Otherwise the window is resizable, and opens to fit the desktop.
    };

    // Null when there is no display or no GL; the reason has then been logged, in one line.
    static std::unique_ptr<Surface> open(const Options& options);

    Surface(const Surface&) = delete;
    ~Surface();

    SDL_Window* getWindow() const { return window_; }
    // On a dense display this is more than the window's size.
    Size getPixelSize() const;
    // Shows what has been drawn.
    void present();
    // Makes the GL context anew, as after the system took it away: nothing that the old one held is left. Then
    // Renderer::recreate() brings back what the engine draws with. False, and logged, when there is no new context.
    bool recreateContext();

private:
    Surface() = default;

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
