// Plays frame-by-frame animations of the editor data.
#pragma once

#include "engine/render/Sprite.h"
#include "zelCore/NullClass.h"
#include "zelCore/component/animation/BaseAniPlayer.h"
#include "zelCore/component/editorData/AnimationData.h"

namespace cc {

class ClipAniPlayer : public BaseAniPlayer {
public:
    // Null when there is no such animation.
    static ClipAniPlayer* create(const AnimationID& id);

    // Within its present animation it changes at once; to another, after this frame's updates.
    void resetAnimation(const AnimationID& id) override;
    void setActionID(int actionId) override;
    void setSequenceID(int sequenceId) override;

protected:
    void advance(float dt) override;

private:
    void switchTo(std::shared_ptr<const AnimationData> data, const AnimationID& id);
    void initAllPlayerAniChildren();
    const AnimationData::Action& getFrames() const;
    void showFrame();

    std::shared_ptr<const AnimationData> data_;
    engine::RefPtr<engine::Sprite> sprite_;
    double frameTime_ = 0;  // Seconds for which the frame has been shown.
    bool over_ = false;
    std::shared_ptr<NullClass> alive_ = std::make_shared<NullClass>();
};

}  // namespace cc
