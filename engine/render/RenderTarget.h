// A picture to draw into, between Renderer::pushTarget() and popTarget(). It has a stencil buffer of its own.
#pragma once

#include "engine/render/Picture.h"

namespace engine {

class RenderTarget {
public:
    // Takes what is drawn from (0, 0) to `size` in the world, at `density` pixels to the point.
    RenderTarget(Size size, float density);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    // A sprite may keep this for longer than the target lives.
    const Picture& getPicture() const { return picture_; }

private:
    friend class Renderer;

    // Its GL name, made on first use.
    unsigned getFramebuffer();

    Picture picture_;
    unsigned framebuffer_ = 0;
    unsigned stencilBuffer_ = 0;
    uint64_t recreatedListener_ = 0;
};

}  // namespace engine
