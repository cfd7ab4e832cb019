// The renderer's geometry side: culls shapes and adds them to the batch.
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// An opaque picture that covers this share of the screen is worth a draw call of its own, without blending.
constexpr float kUnblendedShare = 0.1f;

Rect boundsOf(const Quad& quad) {
    Vec2 min = quad.corners[0].position;
    Vec2 max = min;
    for (const Vertex& corner : quad.corners) {
        min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
        max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
    }
    return {min, {max.x - min.x, max.y - min.y}};
}

// Where the three slices along one axis begin and end. Borders that do not fit shrink until they meet.
std::array<float, 4> cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 30 and 30 in a length of 40 are scaled by 40 / 60, so the cuts from 0 are 0, 20,
    // 20 and 40, and the middle slice is empty.
    const float fit = borders > length && borders > 0 ? length / borders : 1;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

}  // namespace

void Renderer::drawPicture(const Picture& picture, const Rect& area, const DrawState& state, Blend blend) {
    if (!picture) return;
    const VertexColor color = VertexColor::from(state.tint, blend);
    // At its own size a sliced picture looks the same as a whole one, so a single quad will do.
    if (picture.slices == Insets{} || area.size == picture.size) {
        drawPatch(picture.texture, area, picture.uvMin, picture.uvMax, state.transform, color);
    } else if (canSee(state.transform.apply(area))) {
        // drawTriangles() does not cull, which is why the caller has looked already.
        drawSliced(picture, area, state.transform, color);
    }
}

void Renderer::drawColor(const Rect& area, const DrawState& state) {
    drawPatch(nullptr, area, {}, {}, state.transform, VertexColor::from(state.tint));
}

void Renderer::drawSliced(const Picture& picture, const Rect& area, const Transform& toWorld, VertexColor color) {
    const Insets& slices = picture.slices;
    const auto x = cuts(area.left(), area.size.width, slices.left, slices.right);
    const auto y = cuts(area.bottom(), area.size.height, slices.bottom, slices.top);
    // Shares of the picture, not points: a border of 10 in a width of 40 cuts at 0.25. They ignore
    // the area, so when borders shrink on the screen their whole image is squeezed rather than cut
    // off.
    const auto u = cuts(0, 1, slices.left / picture.size.width, slices.right / picture.size.width);
    const auto v = cuts(0, 1, slices.bottom / picture.size.height, slices.top / picture.size.height);
    const auto uv = [&](int column, int row) {
        // Rows count from the bottom, where the picture has uvMax.y, so v runs backwards.
        return Vec2(mix(picture.uvMin.x, picture.uvMax.x, u[column]), mix(picture.uvMax.y, picture.uvMin.y, v[row]));
    };

    // The slices share their corners, so that no crack can open between them.
    constexpr int kSide = 4;
    std::array<Vertex, size_t{kSide} * kSide> vertices;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            vertices[row * kSide + column] = {toWorld.apply(Vec2(x[column], y[row])), uv(column, row), color};
        }
    }
    // Each number is the bottom left corner of a slice in the grid of 16; 3, 7 and 11 are missing
    // because they lie on the right edge. Slice 5 has the corners 5, 6, 10 and 9, which gives the
    // indices 5, 6, 10, 5, 10, 9.
    static constexpr auto kIndices = [] {
        constexpr int kCorners[] = {0, 1, kSide + 1, kSide};
        std::array<uint16_t, 9 * std::size(kQuadIndices)> indices{};
        auto next = indices.begin();
        for (const int first : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
            for (const uint16_t corner : kQuadIndices) *next++ = static_cast<uint16_t>(first + kCorners[corner]);
        }
        return indices;
    }();
    drawTriangles(picture.texture, vertices, kIndices);
}

void Renderer::drawPatch(Texture* texture, const Rect& area, Vec2 uvMin, Vec2 uvMax, const Transform& toWorld,
                         VertexColor color) {
    const Rect world = toWorld.apply(area);
    // Looks before it makes room, so a shape out of sight neither uploads its texture nor breaks
    // up the batch.
    if (!canSee(world) || !makeRoom(texture, !hidesWhatIsBehind(texture, world, color), 4, 6)) return;

    const Vec2 origin = toWorld.apply(area.origin);
    // The sides are the scaled axes, so one transformed point and two sums give all four corners,
    // turned or skewed as they may be.
    const Vec2 across = toWorld.xAxis * area.size.width;
    const Vec2 up = toWorld.yAxis * area.size.height;
    Vertex* corners = appendQuad();
    corners[0] = {origin, {uvMin.x, uvMax.y}, color};
    corners[1] = {origin + across, uvMax, color};
    corners[2] = {origin + across + up, {uvMax.x, uvMin.y}, color};
    corners[3] = {origin + up, uvMin, color};
}

// Blending may be left out only if each pixel replaces what was there. Additive colours carry
// alpha 0 and so fail the test, and a shader might give any alpha. In a view of 800x600, 300x200
// is large enough and 200x200 is not.
bool Renderer::hidesWhatIsBehind(Texture* texture, const Rect& world, VertexColor color) const {
    const bool large = world.size.width * world.size.height >= view_.size.width * view_.size.height * kUnblendedShare;
    return large && color.a == 255 && !shader_ && blendFunc_ == kBlendPremultiplied &&
           (!texture || (texture->upload() && texture->isOpaque()));
}

void Renderer::drawQuads(Texture* texture, std::span<const Quad> quads) {
    for (const Quad& quad : quads) {
        // Room is made quad by quad, so a span larger than the batch is simply spread over several
        // draw calls.
        if (canSee(boundsOf(quad)) && makeRoom(texture, true, 4, 6)) std::ranges::copy(quad.corners, appendQuad());
    }
}

void Renderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    // Nothing that can be drawn is lost, since a 16-bit index cannot name a vertex beyond the
    // 65536 that fit.
    vertices = vertices.first(std::min(vertices.size(), vertices_.size()));
    // Grows before makeRoom() compares against the size; otherwise a long list would not fit even
    // in an empty batch. Indices already waiting are kept.
    if (indices.size() > indices_.size()) indices_.resize(indices.size());
    if (indices.empty() || !makeRoom(texture, true, vertices.size(), indices.size())) return;

    // The caller's indices start at 0, so with 8 vertices in the batch an index of 2 becomes 10.
    // The vertex count may move on only afterwards.
    for (const uint16_t index : indices) indices_[indexCount_++] = static_cast<uint16_t>(vertexCount_ + index);
    std::ranges::copy(vertices, vertices_.data() + vertexCount_);
    vertexCount_ += vertices.size();
}

bool Renderer::makeRoom(Texture* texture, bool blended, size_t vertices, size_t indices) {
    if (texture != texture_ || blended != blended_ || blendFunc_ != batchBlendFunc_) {
        // Tested before the flush, so a texture that cannot be drawn leaves the batch as it was.
        if (texture && !texture->upload()) return false;
        // Must run before the fields below change, as it draws the old batch by them.
        flush();
        texture_ = texture;
        blended_ = blended;
        batchBlendFunc_ = blendFunc_;
    } else if (vertexCount_ + vertices > vertices_.size() || indexCount_ + indices > indices_.size()) {
        flush();
    }
    return true;
}

// Call makeRoom() first, and fill all four corners before anything flushes. With 4 vertices in use
// the indices are 4, 5, 6, 4, 6, 7 and the result points at vertex 4.
Vertex* Renderer::appendQuad() {
    for (const uint16_t corner : kQuadIndices) indices_[indexCount_++] = static_cast<uint16_t>(vertexCount_ + corner);
    return &vertices_[std::exchange(vertexCount_, vertexCount_ + 4)];
}

}  // namespace engine
