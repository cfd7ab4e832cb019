// Runs an application in a desktop window. The mouse is the finger, Esc is the back key, and a minimised window is in
// the background.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"

namespace engine {

struct WindowOptions {
    std::string title;
    Size screen{720, 1280};  // What the application believes it runs on. The window shows it letterboxed.
    std::string icon;        // A picture among the resources, for the title bar and the task switcher; none if empty.
};

// Returns when the window is closed, a quit is requested, or SIGINT, SIGTERM or SIGHUP arrives; the application has
// then gone to the background. False, with the reason logged, when it could not start.
[[nodiscard]] bool runInWindow(Application& application, const WindowOptions& options);

// Does what closing the window does. Any thread may call this.
void requestQuit();

}  // namespace engine
