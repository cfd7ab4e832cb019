// Collects a frame's triangles and draws them in as few OpenGL ES 2 calls as it can. Alpha is premultiplied.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTarget;
class Shader;

enum class Blend : uint8_t { Normal, Additive };

// How a colour that is drawn meets what lies behind it: GL's source and destination factors, for premultiplied
// colours. Any pair draws as it says.
struct BlendFunc {
    static constexpr uint32_t kZero = 0;
    static constexpr uint32_t kOne = 1;
    static constexpr uint32_t kSourceColor = 0x300;
    static constexpr uint32_t kOneMinusSourceColor = 0x301;
    static constexpr uint32_t kSourceAlpha = 0x302;
    static constexpr uint32_t kOneMinusSourceAlpha = 0x303;
    static constexpr uint32_t kDestinationAlpha = 0x304;
    static constexpr uint32_t kOneMinusDestinationAlpha = 0x305;
    static constexpr uint32_t kDestinationColor = 0x306;
    static constexpr uint32_t kOneMinusDestinationColor = 0x307;

    // A pair written for colours with straight alpha, as premultiplied colours need it: their source is scaled by
    // its alpha already. A factor that GL does not know becomes the standard one.
    static BlendFunc fromStraightAlpha(uint32_t source, uint32_t destination);

    uint32_t source = kOne;
    uint32_t destination = kOneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{};
inline constexpr BlendFunc kBlendAdditive{BlendFunc::kOne, BlendFunc::kOne};

// A tint as the vertices carry it: premultiplied bytes. Additive drawing is alpha 0, so it shares a batch.
struct VertexColor {
    uint8_t r, g, b, a;

    static VertexColor from(ColorF tint, Blend blend = Blend::Normal) {
        const float alpha = std::clamp(tint.a, 0.0f, 1.0f) * 255;
        const auto scaled = [alpha](float unit) {
            // Never negative, so adding a half rounds; this runs for every vertex, where a call to lround would show.
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * alpha + 0.5f);
        };
        return {scaled(tint.r), scaled(tint.g), scaled(tint.b), scaled(blend == Blend::Normal ? 1 : 0)};
    }
};

struct Vertex {
    Vec2 position;  // World space.
    Vec2 uv;        // (0, 0) is the texture's top left.
    VertexColor color;
};

// Bottom left, bottom right, top right, top left.
struct Quad {
    Vertex corners[4];
};

// The largest rectangle of the screen's shape that fits in the middle of a surface, in whole pixels.
Rect letterbox(Size screen, Size surface);

// Needs a current GL context for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // --- Frames.

    // One whole frame of the director's scenes, letterboxed on a surface of that many pixels.
    void drawScreen(Size surface);
    // The same once the pictures loaded so far are handed to GL, or a quarter of a second has passed. Until then a
    // frame is cleared and hands them over, so that the first screen does not come in one long frame. Whether it drew.
    bool drawScreenWhenReady(Size surface);

    // Clears the surface to black, and shows the design points from (0, 0) to `visible` in its pixels `viewport`.
    void beginFrame(const Rect& viewport, Size visible);
    void endFrame();

    // Once the GL context has been made anew (Surface::recreateContext()), between frames: builds the renderer's
    // programs again, and raises kEventRendererRecreated, on which the textures, shaders and targets that exist are
    // handed to GL again as they are next drawn.
    void recreate();

    // These three are about the last frame. Read it before the surface presents it.
    Image readPixels() const;
    int getDrawCallCount() const { return drawCalls_; }
    void waitUntilDrawn() const;

    // --- Drawing.

    // Fills `area` of the node's own space with the picture, or with the plain tint. Costs nothing off the screen.
    // A picture with slices keeps its borders.
    void drawPicture(const Picture& picture, const Rect& area, const DrawState& state, Blend blend = Blend::Normal);
    void drawColor(const Rect& area, const DrawState& state);

    // A null texture is plain white.
    void drawQuads(Texture* texture, std::span<const Quad> quads);
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);

    // Draws textures through the shader, until it is set back to null.
    void setShader(Shader* shader);

    // Draws with the pair, until it is set back to kBlendPremultiplied. Gives the blend that the vertex colours are to
    // be made for: adding is the standard pair over colours of alpha 0, which keeps it in the batch of the others.
    Blend useBlendFunc(BlendFunc blend) {
        const bool added = blend == kBlendAdditive;
        blendFunc_ = added ? kBlendPremultiplied : blend;
        return added ? Blend::Additive : Blend::Normal;
    }
    BlendFunc getBlendFunc() const { return blendFunc_; }

    // --- Clipping.

    // Until the matching pop, nothing is drawn outside the upright world rectangle. These nest.
    void pushClipRect(const Rect& world);
    void popClipRect();

    // Until the matching pop, nothing is drawn outside the pixels that `stencil` covers with more than the threshold's
    // alpha; or, inverted, inside them. These nest eight deep, and further ones do not clip.
    void pushStencil(Node& stencil, const Transform& toWorld, float alphaThreshold, bool inverted);
    void popStencil();

    // Whether any of the upright world rectangle is on the screen and inside the clip rectangles.
    bool canSee(const Rect& world) const { return view_.seen.intersects(world); }
    // Whether all that can be seen lies inside the upright world rectangle, and is drawn without a shader.
    bool isAllSeenWithin(const Rect& world) const {
        const Rect& seen = view_.seen;
        return !shader_ && world.left() <= seen.left() && world.right() >= seen.right() &&
               world.bottom() <= seen.bottom() && world.top() >= seen.top();
    }

    // Until the matching pop, drawing goes into the target, which starts transparent and unclipped. These nest.
    void pushTarget(RenderTarget& target);
    void popTarget();

    // The design points that the frame, or the target, shows.
    Size getViewSize() const { return view_.size; }
    // Pixels drawn per design point, for text that wants to be sharp.
    float getPixelScale() const { return view_.viewport.size.width / view_.size.width; }

private:
    // Where drawing goes.
    struct View {
        unsigned framebuffer = 0;
        Rect viewport{{}, {1, 1}};  // Pixels.
        Size size{1, 1};            // Points.
        Rect seen;                  // The part of `size` that the clip rectangles leave.
        int stencilDepth = 0;
    };

    struct Programs;

    // Clears the surface, and draws the director's scenes unless told not to.
    void drawFrame(Size surface, bool withScenes);
    void drawPatch(Texture* texture, const Rect& area, Vec2 uvMin, Vec2 uvMax, const Transform& toWorld,
                   VertexColor color);
    void drawSliced(const Picture& picture, const Rect& area, const Transform& toWorld, VertexColor color);
    bool hidesWhatIsBehind(Texture* texture, const Rect& world, VertexColor color) const;

    // Has the batch take that much more of the texture. False when the texture cannot be drawn.
    bool makeRoom(Texture* texture, bool blended, size_t vertices, size_t indices);
    Vertex* appendQuad();
    void flush();
    void useProgram();

    void applyView();
    void applyClipRect();
    void applyStencilTest();

    std::unique_ptr<Programs> programs_;
    View view_;
    std::vector<View> outerViews_;
    std::vector<Rect> outerClipRects_;
    Shader* shader_ = nullptr;
    BlendFunc blendFunc_;                    // Of what is drawn next.
    std::optional<float> stencilThreshold_;  // Set while a stencil is being drawn.
    int drawCalls_ = 0;
    bool drawnScreen_ = false;
    std::optional<std::chrono::steady_clock::time_point> firstAsked_;  // The first frame of drawScreenWhenReady.

    // The batch. Its buffers keep their full size; the counts say how much is in use.
    RefPtr<Texture> texture_;
    bool blended_ = true;
    BlendFunc batchBlendFunc_;
    BlendFunc appliedBlendFunc_;  // What GL has.
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    size_t vertexCount_ = 0;
    size_t indexCount_ = 0;
};

}  // namespace engine
