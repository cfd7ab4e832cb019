// A skeleton in a scene. It plays its tracks every frame, and draws its slots about its own origin.
#pragma once

#include <map>

#include "engine/render/Shader.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"

namespace engine::skeleton {

class SkeletonNode : public Node {
public:
    using Listener = std::function<void(TrackEntry&, const Event*)>;

    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    Skeleton& getSkeleton() { return skeleton_; }
    AnimationState& getState() { return state_; }

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // The seconds that it has played, at its time scale.
    float getSkeletonTime() const { return static_cast<float>(time_); }

    // Whether it plays by itself. Unlike pause(), this leaves its actions alone and outlasts a removal.
    void setPlaying(bool playing);

    // One for each type; an empty one clears it.
    void setListener(EventType type, Listener listener) { listeners_[type] = std::move(listener); }

    // Null is the standard shader.
    Shader* getShader() const { return shader_; }
    void setShader(Shader* shader) { shader_ = shader; }

    void onEnter() override { setPlaying(playing_); }
    void update(float dt) override;

protected:
    // Calls the entry's own listener, then the node's.
    virtual void onAnimationStateEvent(TrackEntry& entry, EventType type, const Event* event);

    // Called for every slot in draw order, after its attachment has been drawn or skipped, and after any clipping that
    // ends at it. `state` is the skeleton's.
    virtual void drowSlotNode(Renderer& /*renderer*/, const DrawState& /*state*/, const Slot& /*slot*/) {}

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawAttachment(Renderer& renderer, const DrawState& state, const Slot& slot);
    void beginClipping(Renderer& renderer, const DrawState& state, const Slot& slot);

    Skeleton skeleton_;
    AnimationState state_;
    std::map<EventType, Listener> listeners_;
    RefPtr<Shader> shader_;
    float timeScale_ = 1;
    double time_ = 0;
    bool playing_ = true;

    // Kept between slots and frames, so that drawing does not allocate.
    std::vector<Vec2> points_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine::skeleton
