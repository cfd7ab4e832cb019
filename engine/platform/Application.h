// What the engine asks of the game that it runs.
#pragma once

namespace engine {

// All three are called on the engine thread. No frames run while the game is in the background.
class Application {
public:
    virtual ~Application() = default;

    // The screen size is known and the first frame has not run. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // Also the last call before the program ends.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
