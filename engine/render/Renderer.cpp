// The renderer's GL side: frames, draw calls, clipping and targets. RendererBatch.cpp fills the batch.
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/scene/CustomEvents.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr size_t kMaxVertices = 1 << 16;  // As many as an index can name.
constexpr int kStencilBits = 8;
// Of pictures decoded ahead, handed to GL after each frame: a millisecond or two in software GL.
constexpr size_t kBytesHandedOverAhead = 2 << 20;
// In a frame that draws nothing else, strip after strip is handed over for about this long.
constexpr std::chrono::milliseconds kHeldFrameWork{6};
// A first screen whose pictures take longer is drawn all the same.
constexpr std::chrono::milliseconds kLongestHeld{250};

// Rounds the edges and not the size, so that rectangles that share an edge still share it in
// pixels: 0.4 to 10.6 becomes 0 to 11. x and y are declared first because width and height are
// computed from them.
struct PixelBox {
    explicit PixelBox(const Rect& rect)
        : x(rounded(rect.left())),
          y(rounded(rect.bottom())),
          width(rounded(rect.right()) - x),
          height(rounded(rect.top()) - y) {}

    static int rounded(float pixels) { return static_cast<int>(std::lround(pixels)); }

    int x, y, width, height;
};

// Without area when they do not meet.
Rect overlap(const Rect& a, const Rect& b) {
    // For spans 0 to 10 and 20 to 30 the origin is 20 and the width 10 - 20, which is raised to 0.
    const Vec2 origin(std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom()));
    return {origin,
            {std::max(0.0f, std::min(a.right(), b.right()) - origin.x),
             std::max(0.0f, std::min(a.top(), b.top()) - origin.y)}};
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

void setColorWritten(bool written) {
    glColorMask(written, written, written, written);
}

// A clear obeys the scissor and the colour mask but not the viewport, so callers apply an
// unclipped view first.
void clearColor(float alpha) {
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// Where there is no GPU every instruction is paid for on every pixel, so each case has a program of its own.
struct Renderer::Programs {
    Program plain{"void main() { gl_FragColor = v_color; }"};
    Program textured{"void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }"};
    // Serves plain and textured shapes alike: with u_textured at 0 the mix gives 1, and only the
    // vertex alpha counts. An alpha equal to the threshold is discarded too.
    Program stencil{R"(
        uniform float u_threshold;
        uniform float u_textured;
        void main() {
            if (mix(1.0, texture2D(u_texture, v_uv).a, u_textured) * v_color.a <= u_threshold) discard;
            gl_FragColor = v_color;
        })"};
};

// A screen of 800x600 on a surface of 1920x1080 has the scale min(2.4, 1.8) = 1.8, which gives
// 1440x1080 with its origin at (240, 0). An odd pixel of margin goes to the right or the top.
Rect letterbox(Size screen, Size surface) {
    const float scale = std::min(surface.width / screen.width, surface.height / screen.height);
    const Size size{std::round(screen.width * scale), std::round(screen.height * scale)};
    const Vec2 margin = surface.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

// The vertices get their full size here and keep it, since GL is given their address once a frame.
// Six indices for every four vertices let quads alone fill both arrays at the same time.
Renderer::Renderer()
    : programs_(std::make_unique<Programs>()), vertices_(kMaxVertices), indices_(kMaxVertices / 4 * 6) {
    Texture::decodeAhead();
}

Renderer::~Renderer() = default;

void Renderer::recreate() {
    // The new programs are built before the old ones are destroyed, and may have been given the
    // same names. Without this the old destructors would delete them.
    for (Program* program : {&programs_->plain, &programs_->textured, &programs_->stencil}) program->abandon();
    programs_ = std::make_unique<Programs>();
    texture_ = nullptr;
    vertexCount_ = 0;
    indexCount_ = 0;
    CustomEvents::get().dispatch(kEventRendererRecreated);
}

void Renderer::drawScreen(Size surface) {
    drawFrame(surface, true);
}

bool Renderer::drawScreenWhenReady(Size surface) {
    const auto now = std::chrono::steady_clock::now();
    if (!firstAsked_) firstAsked_ = now;
    // Once true it stays true, so pictures that are loaded later do not hold a frame back.
    drawnScreen_ = drawnScreen_ || now - *firstAsked_ >= kLongestHeld || !Texture::isHandingOver();
    drawFrame(surface, drawnScreen_);
    if (drawnScreen_) return true;
    // The time counts from the start of the call, so the cleared frame and the strip that
    // endFrame() handed over are part of it. The loop also ends when nothing is left to hand over.
    while (std::chrono::steady_clock::now() - now < kHeldFrameWork &&
           Texture::handOverAhead(kBytesHandedOverAhead) > 0) {
    }
    return false;
}

void Renderer::drawFrame(Size surface, bool withScenes) {
    Director& director = Director::get();
    beginFrame(letterbox(director.getScreenSize(), surface), director.getVisibleSize());
    if (withScenes) director.draw(*this);
    endFrame();
}

void Renderer::beginFrame(const Rect& viewport, Size visible) {
    drawCalls_ = 0;
    view_ = {.viewport = viewport, .size = visible, .seen = {{}, visible}};
    // Comes before the clear: it binds the surface and turns the scissor off, so the margins of
    // the letterbox are cleared as well.
    applyView();
    clearColor(1);

    glDisable(GL_DITHER);
    // GL is told without a comparison, so that what flush() believes to be applied is true from
    // the start of the frame.
    blendFunc_ = batchBlendFunc_ = appliedBlendFunc_ = kBlendPremultiplied;
    glBlendFunc(appliedBlendFunc_.source, appliedBlendFunc_.destination);
    // Every vertex is new in every frame, so a buffer object would only add a copy.
    Program::readVerticesFrom(vertices_.data());
}

void Renderer::endFrame() {
    // The last shapes are still in the batch, and reach GL only here.
    flush();
    texture_ = nullptr;
    Texture::handOverAhead(kBytesHandedOverAhead);
}

Image Renderer::readPixels() const {
    const PixelBox box(view_.viewport);
    const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(box.width) * Image::kBytesPerPixel;
    Image image{box.width, box.height, std::vector<uint8_t>(rowBytes * box.height)};
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    const auto row = [&](int index) { return image.pixels.begin() + index * rowBytes; };
    // GL gives the bottom row first. Of five rows, 0 and 1 change places with 4 and 3, and the
    // middle one stays.
    for (int y = 0; y < box.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(box.height - 1 - y));
    return image;
}

void Renderer::waitUntilDrawn() const {
    glFinish();
}

// Draws the batch with the state of this moment, not that of when its shapes were added. Whatever
// changes the program, clip, stencil or target therefore has to flush before the change.
void Renderer::flush() {
    if (indexCount_ > 0) {
        useProgram();
        setEnabled(GL_BLEND, blended_);
        if (batchBlendFunc_ != appliedBlendFunc_) {
            appliedBlendFunc_ = batchBlendFunc_;
            glBlendFunc(appliedBlendFunc_.source, appliedBlendFunc_.destination);
        }
        glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->upload() : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_SHORT, indices_.data());
        ++drawCalls_;
    }
    vertexCount_ = 0;
    indexCount_ = 0;
}

// A stencil being drawn comes before all else, as only its program discards by alpha. A shader
// applies to textured shapes alone, and the textured program stands in when its use() gives false.
void Renderer::useProgram() {
    if (stencilThreshold_) {
        const Program& program = programs_->stencil;
        program.use(view_.size);
        // Uniforms go to the current program, so use() comes first.
        glUniform1f(program.locate("u_threshold"), *stencilThreshold_);
        glUniform1f(program.locate("u_textured"), texture_ ? 1 : 0);
    } else if (!texture_) {
        programs_->plain.use(view_.size);
    } else if (!shader_ || !shader_->use(view_.size)) {
        programs_->textured.use(view_.size);
    }
}

void Renderer::setShader(Shader* shader) {
    if (shader == shader_) return;
    flush();
    shader_ = shader;
}

BlendFunc BlendFunc::fromStraightAlpha(uint32_t source, uint32_t destination) {
    const auto known = [](uint32_t factor) {
        return factor == kZero || factor == kOne || (factor >= kSourceColor && factor <= kOneMinusDestinationColor);
    };
    // One unknown factor replaces the whole pair. Source alpha with one minus source alpha becomes
    // the standard pair, and source alpha with one becomes kBlendAdditive, which useBlendFunc()
    // can keep in the common batch.
    if (!known(source) || !known(destination)) return kBlendPremultiplied;
    return {source == kSourceAlpha ? kOne : source, destination};
}

void Renderer::pushClipRect(const Rect& world) {
    flush();
    outerClipRects_.push_back(view_.seen);
    // Cut against the outer rectangle, so a nested one can never show more than that does.
    view_.seen = overlap(view_.seen, world);
    applyClipRect();
}

void Renderer::popClipRect() {
    flush();
    // Needs a matching push, as there must be a rectangle to go back to.
    view_.seen = outerClipRects_.back();
    outerClipRects_.pop_back();
    applyClipRect();
}

void Renderer::applyClipRect() {
    const Rect& viewport = view_.viewport;
    const Transform toPixels{
        {viewport.size.width / view_.size.width, 0}, {0, viewport.size.height / view_.size.height}, viewport.origin};
    // With 800x600 points in a viewport of 1440x1080 at (240, 0), a rectangle of 200x50 at (100,
    // 100) becomes 360x90 pixels at (420, 180).
    const PixelBox box(toPixels.apply(view_.seen));
    setEnabled(GL_SCISSOR_TEST, view_.seen != Rect{{}, view_.size});
    glScissor(box.x, box.y, box.width, box.height);
}

// Each level of nesting has one bit of the stencil buffer, set where that level lets drawing through.
void Renderer::pushStencil(Node& stencil, const Transform& toWorld, float alphaThreshold, bool inverted) {
    flush();
    // Counted even when this level will not clip, so that popStencil() can always take one off.
    const int level = view_.stencilDepth++;
    if (level >= kStencilBits || stencilThreshold_) return;

    const int bit = 1 << level;
    glEnable(GL_STENCIL_TEST);
    // Limits both the clear and the drawing to this level's bit; those of the outer levels stay.
    // At level 2 the bit is 4: cleared to 0 and drawn as 4, or the other way round when inverted.
    glStencilMask(bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, inverted ? 0 : bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    setColorWritten(false);
    // Makes useProgram() pick the stencil program, so the flush after the visit must come before
    // the reset.
    stencilThreshold_ = alphaThreshold;
    stencil.visit(*this, {toWorld, {}});
    flush();
    stencilThreshold_.reset();
    setColorWritten(true);
    applyStencilTest();
}

void Renderer::popStencil() {
    flush();
    --view_.stencilDepth;
    // Inside a stencil that is being drawn, a nested one was only counted. Applying the test here
    // would stop the outer shape from being written.
    if (!stencilThreshold_) applyStencilTest();
}

void Renderer::applyStencilTest() {
    // Depth 3 gives 7: a pixel passes only where all three levels have set their bit. From depth 8
    // on it stays at 255.
    const int bits = (1 << std::min(view_.stencilDepth, kStencilBits)) - 1;
    setEnabled(GL_STENCIL_TEST, bits != 0);
    glStencilFunc(GL_EQUAL, bits, bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::pushTarget(RenderTarget& target) {
    flush();
    outerViews_.push_back(view_);
    const Picture& picture = target.getPicture();
    const Vec2 pixels(picture.texture->getWidth(), picture.texture->getHeight());
    // The fresh view has no stencil depth and sees all of the picture, which is what makes the
    // target start unclipped. The outer clip and depth wait in the saved view.
    view_ = {target.getFramebuffer(), {{}, {pixels.x, pixels.y}}, picture.size, {{}, picture.size}};
    applyView();
    clearColor(0);
}

void Renderer::popTarget() {
    flush();
    view_ = outerViews_.back();
    outerViews_.pop_back();
    applyView();
}

// The framebuffer is bound first, since the clears and draws that follow go to whichever is bound.
void Renderer::applyView() {
    const PixelBox box(view_.viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, view_.framebuffer);
    glViewport(box.x, box.y, box.width, box.height);
    applyClipRect();
    applyStencilTest();
}

}  // namespace engine
