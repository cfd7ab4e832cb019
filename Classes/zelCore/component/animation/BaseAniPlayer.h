// What the framework's animation players share, whether they play skeletons or frames. An animation has numbered
// actions, and an action of frames has numbered sequences, one to a frame.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace cc {

enum class AniPlayState { Stop, Play };
enum class AniPlayType { Once, Loop };

// Which animation to show, and how.
struct AnimationID {
    bool operator==(const AnimationID&) const = default;

    int animationId = -1;
    int actionId = -1;
    int sequenceId = 0;
    bool selfUpdate = true;  // Otherwise the player's owner calls update().
    AniPlayState playState = AniPlayState::Play;
    AniPlayType playType = AniPlayType::Once;
};

class BaseAniPlayer : public engine::Node {
public:
    // Nothing happens when there is no such animation.
    virtual void resetAnimation(const AnimationID& id) = 0;
    // Starts the action from its beginning. An unknown one shows no movement.
    virtual void setActionID(int actionId) { current_.actionId = actionId; }
    virtual void setSequenceID(int sequenceId) { current_.sequenceId = sequenceId; }
    virtual void setPlayType(AniPlayType type) { current_.playType = type; }
    void setPlayState(AniPlayState state) { current_.playState = state; }
    void setSelfUpdate(bool selfUpdate);
    const AnimationID& getAnimationID() const { return current_; }

    virtual void setPlayRate(float rate) { playRate_ = rate; }
    float getPlayRate() const { return playRate_; }

    // Runs at the end of every pass.
    void setPlayOverFunction(std::function<void()> function) { onPlayOver_ = std::move(function); }

    void onEnter() override { setSelfUpdate(current_.selfUpdate); }
    void update(float dt) override;

protected:
    virtual void advance(float dt) = 0;

    // Takes on the action, sequence, state and type.
    void play(const AnimationID& id);
    void reportPlayOver();

    AnimationID current_;

private:
    float playRate_ = 1;
    std::function<void()> onPlayOver_;
};

}  // namespace cc
