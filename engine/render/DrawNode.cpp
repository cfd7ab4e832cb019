/*
 * Gathers shapes as triangle fans in corners_ and triangles_, where they add up until clear()
 * empties both. Each draw() moves the corners by the node's transform and tints them into drawn_,
 * leaving the originals for the next frame.
 */
#include "engine/render/DrawNode.h"

#include <numbers>

namespace engine {

void DrawNode::clear() {
    corners_.clear();
    triangles_.clear();
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 opposite, ColorF color) {
    const Vec2 rim[] = {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
    drawFan(rim, color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, float angle, int segments, Vec2 scale, ColorF color) {
    if (segments < 3) return;
    std::vector<Vec2> rim(segments);
    const float start = -angle * std::numbers::pi_v<float> / 180;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        // Negative turns run clockwise. Four segments from angle 0 give the right, bottom, left
        // and top corners, in that order.
        const float turn = start - step * static_cast<float>(i);
        rim[i] = center + Vec2{std::cos(turn) * radius * scale.x, std::sin(turn) * radius * scale.y};
    }
    drawFan(rim, color);
}

void DrawNode::drawFan(std::span<const Vec2> rim, ColorF color) {
    // Indices count from the shape's first corner: a rectangle added after four corners becomes
    // (4, 5, 6) and (4, 6, 7).
    const auto first = static_cast<uint16_t>(corners_.size());
    for (const Vec2 point : rim) corners_.push_back({point, color});
    for (uint16_t i = 2; i < rim.size(); ++i) {
        triangles_.insert(triangles_.end(),
                          {first, static_cast<uint16_t>(first + i - 1), static_cast<uint16_t>(first + i)});
    }
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    if (isEmpty()) return;
    drawn_.clear();
    for (const Corner& corner : corners_) {
        drawn_.push_back({state.transform.apply(corner.position), {}, VertexColor::from(state.tint * corner.color)});
    }
    renderer.drawTriangles(nullptr, drawn_, triangles_);
}

}  // namespace engine
