// The fox who stands beside the board of a fox level. He counts the player's shots, and throws bubbles at the fifth.
#pragma once

#include "shell/animation/ObjAni.h"

class Fox {
public:
    // The shot at which he throws; his bar shows each step up to it.
    static constexpr int kAngryStep = 5;

    // Until this has run there is no fox, and everything else does nothing.
    void init(engine::Node& parent);

    // One shot on, or for an undo one back.
    void updateStep(bool back);
    bool isAngry() const { return step_ == kAngryStep; }
    void doLaugh();
    void onHit() { clear(); }
    // Back to the start of his count.
    void clear() { setStep(0); }
    void doDie() { clear(); }
    void doStun() { clear(); }
    int getStep() const { return step_; }

    // Where his bubbles start, in the world.
    engine::Vec2 getThrowPos() const { return throwPos_; }

private:
    void setStep(int step);

    ObjAni* body_ = nullptr;
    ObjAni* bar_ = nullptr;
    engine::Vec2 throwPos_;
    int step_ = 0;
};
