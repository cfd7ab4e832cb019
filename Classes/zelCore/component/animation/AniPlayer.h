// An animation of the editor data as a node, for those who do not care whether it is a skeleton or frames.
#pragma once

#include "zelCore/component/animation/BaseAniPlayer.h"

namespace cc {

class AniPlayer : public engine::Node {
public:
    // The skeleton of that name, else the frame animation of the request's id. Null when there is neither.
    static AniPlayer* create(std::string_view name, const AnimationID& id);
    static AniPlayer* create(std::string_view name, int actionId, int sequenceId, bool selfUpdate, AniPlayState state,
                             AniPlayType type);
    // The name is the one that the common scene data has for the animation id.
    static AniPlayer* create(const AnimationID& id);

    explicit AniPlayer(BaseAniPlayer& player) : player_(&player) { addChild(player_); }

    BaseAniPlayer& getPlayer() const { return *player_; }
    void resetAnimation(const AnimationID& id) { player_->resetAnimation(id); }
    void setPlayOverFunction(std::function<void()> function) { player_->setPlayOverFunction(std::move(function)); }

private:
    engine::RefPtr<BaseAniPlayer> player_;
};

}  // namespace cc
