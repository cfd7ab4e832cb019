#include "engine/platform/Surface.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

// Left to itself, SDL tries display systems that are not there, and then settles for one that shows nothing.
void chooseVideoDriver(bool offscreen) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!offscreen && asked && *asked) return;
    const char* drivers = offscreen ? "offscreen" : SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
}

// Shrinks a window's size, keeping its shape, until it leaves room for the desktop's bars and its own title.
Size fittedToDesktop(Size size) {
    constexpr float kShareOfDesktop = 0.9f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const float room =
        std::min(static_cast<float>(desktop.w) / size.width, static_cast<float>(desktop.h) / size.height);
    const float scale = std::min(1.0f, room * kShareOfDesktop);
    return {std::round(size.width * scale), std::round(size.height * scale)};
}

std::nullptr_t fail(std::string_view what) {
    log::error("cannot {}: {}", what, SDL_GetError());
    return nullptr;
}

}  // namespace

std::unique_ptr<Surface> Surface::open(const Options& options) {
    chooseVideoDriver(options.offscreen);
    // Signals belong to the program, not to its window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    std::unique_ptr<Surface> surface(new Surface);
    surface->videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!surface->videoStarted_) return fail("open a window, as there is no display");

    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
    const Uint32 style = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const Size size = options.offscreen ? options.size : fittedToDesktop(options.size);
    surface->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL | style);
    if (surface->window_) surface->context_ = SDL_GL_CreateContext(surface->window_);
    if (!surface->context_) return fail("draw with OpenGL ES 2");
    return surface;
}

Surface::~Surface() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Surface::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Surface::recreateContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("draw with OpenGL ES 2 again");
    return context_ != nullptr;
}

void Surface::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// What the GL driver and the desktop bus keep for life is no leak of ours. The driver stays loaded, so that the leak
// checker can still see its pointers.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
#endif
