// Hands work to the engine thread. This is the only way in for other threads.
#pragma once

#include <functional>

namespace engine {

// Runs `work` on the engine thread after this frame's updates, in posting order and never inline. Work posted by
// posted work waits for the next frame. Any thread may call this.
void post(std::function<void()> work);

// Runs what has been posted so far. The director calls this once a frame.
void runPosted();

}  // namespace engine
