// Plays a skeletal character by numbered actions, on track 0. Without an action list, the skeleton's animations count
// in the order of its file.
#pragma once

#include "zelCore/component/animation/BaseAniPlayer.h"
#include "zelCore/component/animation/SkeletonOwner.h"
#include "zelCore/component/editorData/SpineAnimationData.h"

namespace cc {

class SpineAniPlayer : public BaseAniPlayer, public SkeletonOwner {
public:
    using Polygon = std::vector<engine::Vec2>;

    // Null when the character's files cannot be read.
    static SpineAniPlayer* create(std::string_view name, const AnimationID& id);

    // The animation id is a class id of the common scene data. A negative one keeps the character.
    void resetAnimation(const AnimationID& id) override;
    void setActionID(int actionId) override;
    void setPlayType(AniPlayType type) override;
    void setPlayRate(float rate) override;

    // Null without a skeleton, or with the standard shader.
    engine::Shader* getBaseGLProgramState() const;

    // The bounding boxes of that name (all, for "") that the slots hold now, in slot order. They are as drawn in the
    // editor, scaled about the root bone; a weighted one, which has no such outline, is given as it is posed.
    std::vector<Polygon> getCollisionPolygons(std::string_view name) const;

protected:
    void advance(float dt) override;

private:
    void show(const std::shared_ptr<SpineAnimationData>& data, const AnimationID& id);
    const engine::skeleton::Animation* findAction(int actionId) const;

    std::shared_ptr<SpineAnimationData> data_;
};

}  // namespace cc
