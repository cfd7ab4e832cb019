// An effect or a notice that plays once and removes itself.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

enum class EffectKind {
    PrintStar1 = 1,
    PrintStar2 = 2,
    PrintStar3 = 3,
    FlyingStar = 4,
    StarArrives = 5,
    Harvest = 6,
    NoVideo = 9,
    RanksRefreshed = 10,
    ChallengeBoxLocked = 11,
    MedalOfHonor = 12,
    NotEnoughFeathers = 13,
    PowerShot = 14,
    FewMovesAlarm = 15,
};

class ObjEffectExp : public engine::Node {
public:
    // Adds the effect over `parent`'s content, as a dialog would be. Null for a value that is no kind.
    static ObjEffectExp* ShowExpAni(engine::Node& parent, EffectKind kind, float scale, engine::Vec2 position);

    using Node::init;
    bool init(EffectKind kind);

    // Runs at the last frame, before the effect leaves.
    void setEndAniCallFunc(std::function<void()> callback) { onEnd_ = std::move(callback); }
    void setEndAniCallFunc(std::function<void(int, int)> callback, int a, int b);

private:
    void finish();

    std::function<void()> onEnd_;
};
