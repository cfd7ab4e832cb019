/*
 * Gives a texture a framebuffer and a stencil buffer, so that it can be drawn into. The
 * constructor makes only the picture, with top and bottom swapped; the GL buffers follow when
 * getFramebuffer() is first called, and again after the renderer was recreated, which sets both
 * names back to 0.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/scene/CustomEvents.h"

namespace engine {

RenderTarget::RenderTarget(Size size, float density) {
    const auto pixels = [density](float points) {
        return std::max(1, static_cast<int>(std::lround(points * density)));
    };
    // GL fills a texture from the bottom row up.
    picture_ = {create<Texture>(Image{pixels(size.width), pixels(size.height)}), {0, 1}, {1, 0}, size};
    // Made again on the next use.
    recreatedListener_ = CustomEvents::get().addListener(
        kEventRendererRecreated, [this] { framebuffer_ = stencilBuffer_ = 0; }, CustomEvents::kEngineFirst);
}

RenderTarget::~RenderTarget() {
    // The listener captured `this`, so it may not outlive the target.
    CustomEvents::get().removeListener(recreatedListener_);
    if (framebuffer_ == 0) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencilBuffer_);
}

unsigned RenderTarget::getFramebuffer() {
    if (framebuffer_ != 0) return framebuffer_;
    Texture& texture = *picture_.texture;

    glGenRenderbuffers(1, &stencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
    // ES 2 wants all attachments to be of one size, hence the texture's pixels and not points.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.getWidth(), texture.getHeight());

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.upload(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
    // A failure is only logged: the name is kept and returned, and later calls do not try again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::error("cannot draw into a texture of {}x{} pixels", texture.getWidth(), texture.getHeight());
    }
    return framebuffer_;
}

}  // namespace engine
