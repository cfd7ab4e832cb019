// Collects a frame's triangles and draws them in as few OpenGL ES 2 calls as it can. Alpha is premultiplied.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Blend : uint8_t { Normal, Additive };

// A tint as the vertices carry it: premultiplied bytes. Additive drawing is alpha 0, so it shares a batch.
struct VertexColor {
    uint8_t r, g, b, a;

    static VertexColor from(ColorF tint, Blend blend = Blend::Normal);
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

class Renderer {
public:
    // Fills `area` of the node's own space with the picture, or with the plain tint. Costs nothing off the screen.
    void drawPicture(const Picture& picture, const Rect& area, const DrawState& state, Blend blend = Blend::Normal);
    void drawColor(const Rect& area, const DrawState& state);

    // A null texture is plain white.
    void drawQuads(Texture* texture, std::span<const Quad> quads);
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);

    // Until the matching pop, nothing is drawn outside the upright world rectangle. These nest.
    void pushClipRect(const Rect& world);
    void popClipRect();

    // Pixels drawn per design point, for text that wants to be sharp.
    float getPixelScale() const;
};

}  // namespace engine
