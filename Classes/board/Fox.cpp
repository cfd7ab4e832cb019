/*
 * Shows the fox and his bar, whose step rises towards kAngryStep and can be taken back; doLaugh
 * clears it after a throw.
 */
#include "board/Fox.h"

#include <fmt/format.h>

using namespace engine;

void Fox::init(Node& parent) {
    body_ = create<ObjAni>(AniKind::FoxPao);
    body_->setScale(0.6f);
    body_->setAnimation("stand", true);
    parent.addChild(body_);

    bar_ = create<ObjAni>(AniKind::FoxBar);
    bar_->setPosition({98, 56});
    body_->require("Node_pao").require("Sprite_Bar_Parent").addChild(bar_, 2);

    // Read once, in world space, so throwFoxBubbles has to convert it to the board's own space.
    throwPos_ = parent.getWorldPosition() + Vec2{30, 150};
    clear();
}

void Fox::setStep(int step) {
    if (!bar_) return;
    step_ = step;
    bar_->setAnimation(fmt::format("stand{}", step), true);
}

void Fox::updateStep(bool back) {
    if (!body_) return;
    constexpr int kWindUpStep = kAngryStep - 1;
    // Going forward stops at kAngryStep. Going back from 0 leads to kAngryStep - 1, the wind-up
    // step.
    setStep(!back ? std::min(step_ + 1, kAngryStep) : step_ < 1 ? kWindUpStep : step_ - 1);
    // He winds up for as long as it takes; otherwise he only settles once.
    body_->setAnimation(step_ == kWindUpStep ? "prepare" : "stand", step_ == kWindUpStep);
}

void Fox::doLaugh() {
    if (!body_) return;
    clear();
    body_->setAnimation("shoot", false);
    body_->addAnimation("stand", true);
}
