// A frame-by-frame animation, as ClipAniPlayer plays it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace cc {

struct AnimationData {
    struct Frame {
        std::string picture;
        engine::Vec2 position;
    };
    using Action = std::vector<Frame>;

    std::vector<Action> actions;
    float frameSeconds = 0.1f;
};

}  // namespace cc
