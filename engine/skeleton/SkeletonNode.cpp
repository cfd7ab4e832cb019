/*
 * Advances a skeleton's animation by scaled time and draws its slots in the pose's draw order.
 * Events raised by the animation state come back through onAnimationStateEvent(). While drawing, a
 * clipping attachment becomes a stencil that stays pushed until its last slot is done, and points_
 * is scratch space that the next slot overwrites.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/skeleton/Triangulate.h"

namespace engine::skeleton {
namespace {

// A filled outline, to serve as a stencil.
class Polygon : public Node {
public:
    explicit Polygon(std::span<const Vec2> outline) : outline_(outline) {}

protected:
    // The indices are worked out on the untransformed outline and still fit, as the vertices keep
    // its order.
    void draw(Renderer& renderer, const DrawState& state) override {
        std::vector<Vertex> vertices;
        for (const Vec2 point : outline_) vertices.push_back({state.transform.apply(point), {}, VertexColor::from({})});
        renderer.drawTriangles(nullptr, vertices, triangulate(outline_));
    }

private:
    // Borrowed: the points must outlive the stencil and stay unchanged while it is drawn.
    std::span<const Vec2> outline_;
};

}  // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : skeleton_(std::move(data)), state_(skeleton_, std::bind_front(&SkeletonNode::onAnimationStateEvent, this)) {}

void SkeletonNode::setPlaying(bool playing) {
    playing_ = playing;
    playing ? scheduleUpdate() : unscheduleUpdate();
}

void SkeletonNode::update(float dt) {
    time_ += dt * timeScale_;
    state_.update(dt * timeScale_);
}

void SkeletonNode::onAnimationStateEvent(TrackEntry& entry, EventType type, const Event* event) {
    // Either listener may replace itself, or let go of this node.
    keepUntilFrameEnd(this);
    if (type == EventType::Complete) {
        // Both handlers run from a copy, so one that replaces itself does not destroy the function
        // it is still in.
        if (const auto onComplete = entry.onComplete) onComplete(entry);
    }
    if (const Listener listener = listeners_[type]) listener(entry, event);
}

void SkeletonNode::draw(Renderer& renderer, const DrawState& state) {
    const Pose& pose = skeleton_.getPose();
    const Attachment* clip = nullptr;  // Clips do not nest.
    for (const int index : pose.drawOrder) {
        const Slot& slot = pose.slots[index];
        // A slot on an inactive bone counts as empty, yet it can still end a clip below.
        const Attachment* shape = skeleton_.getBoneOf(slot).active ? slot.attachment : nullptr;
        if (shape && shape->texture) {
            drawAttachment(renderer, state, slot);
        } else if (shape && shape->kind == Attachment::Kind::Clipping && !clip) {
            clip = shape;
            beginClipping(renderer, state, slot);
        }
        // The closing slot is itself drawn inside the clip. With the order 4, 7, 2 and a clip in 4
        // that ends at 2, slots 7 and 2 are both cut before the pop.
        if (clip && clip->lastClippedSlot == index && clip != shape) {
            clip = nullptr;
            renderer.popStencil();
        }
        drowSlotNode(renderer, state, slot);
    }
    // Keeps pushes and pops equal when no slot closed the clip.
    if (clip) renderer.popStencil();
}

void SkeletonNode::drawAttachment(Renderer& renderer, const DrawState& state, const Slot& slot) {
    const Attachment& shape = *slot.attachment;
    const ColorF tint = state.tint * slot.color * shape.color;
    if (tint.a <= 0) return;

    const VertexColor color = VertexColor::from(tint, slot.data->blend);
    skeleton_.computeVertices(slot, points_);
    vertices_.clear();
    for (size_t i = 0; i < points_.size(); ++i) {
        vertices_.push_back({state.transform.apply(points_[i]), shape.uvs[i], color});
    }
    if (shader_) renderer.setShader(shader_);
    renderer.drawTriangles(shape.texture, vertices_, shape.triangles);
    if (shader_) renderer.setShader(nullptr);
}

void SkeletonNode::beginClipping(Renderer& renderer, const DrawState& state, const Slot& slot) {
    skeleton_.computeVertices(slot, points_);
    Polygon stencil(points_);
    renderer.pushStencil(stencil, state.transform, 0, false);
}

}  // namespace engine::skeleton
