// What a node hears of the finger and the keys.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

// In world space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

struct TouchListener {
    // True claims the touch: the listener then hears the rest of it, even after its node is hidden.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    // A claimed touch reaches nothing further back.
    bool swallows = false;
};

// Back is the phone's back key, Escape on the desktop.
enum class Key { Back, Backspace };

}  // namespace engine
