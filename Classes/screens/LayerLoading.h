// The screen between two scenes. Every change of scene after the home screen goes through it.
#pragma once

#include "engine/ui/LoadingBar.h"
#include "shell/ui/LayerBase.h"
#include "shell/ui/SceneChange.h"
#include "shell/ui/TransitionEffect.h"

class LayerLoading : public LayerBase {
public:
    static void gotoScene(SceneId target,
                          std::optional<engine::TransitionKind> transition = engine::TransitionKind::FadeBlack);

    // A node that holds its pictures, for a dialog that leads to it without a transition, in which they would be
    // handed over.
    static engine::Node* loadPictures();

    explicit LayerLoading(SceneId target) : target_(target) {}

    bool init() override;
    void update(float dt) override;

    SceneId getTarget() const { return target_; }

private:
    SceneId target_;
    engine::LoadingBar* bar_ = nullptr;
    int frames_ = 0;
};
