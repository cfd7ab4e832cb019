// A node that draws the filled shapes it is given, in its own space and in plain colours: for tools that show areas,
// such as an emitter's zone. Its colour and opacity tint them all.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class DrawNode : public Node {
public:
    void clear();
    bool isEmpty() const { return triangles_.empty(); }

    // Between two opposite corners.
    void drawSolidRect(Vec2 corner, Vec2 opposite, ColorF color);
    // A polygon of `segments` corners on the circle, the first `angle` degrees clockwise from the x axis, stretched
    // by `scale` about the centre. Fewer than three corners draw nothing.
    void drawSolidCircle(Vec2 center, float radius, float angle, int segments, Vec2 scale, ColorF color);
    void drawSolidCircle(Vec2 center, float radius, float angle, int segments, ColorF color) {
        drawSolidCircle(center, radius, angle, segments, {1, 1}, color);
    }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Corner {
        Vec2 position;
        ColorF color;  // Straight alpha.
    };

    void drawFan(std::span<const Vec2> rim, ColorF color);

    std::vector<Corner> corners_;
    std::vector<uint16_t> triangles_;
    std::vector<Vertex> drawn_;  // Kept, to spare an allocation a frame.
};

}  // namespace engine
