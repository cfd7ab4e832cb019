// The kinds of bubble, apart from the rescue targets (Targets.h). Each class holds a kind's look, its answer to a shot
// and its death. What it then does to the grid is the board's business: see BoardEffects.cpp and BoardSpecials.cpp.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "board/List.h"
#include "board/bubbles/BubbleSprite.h"
#include "engine/render/Sprite.h"
#include "rules/Hex.h"
#include "zelCore/NullClass.h"

class BubbleSimple final : public BubbleSprite {
public:
    BubbleSimple();
    void changeColor(BubbleColor color) override;

private:
    void initSprite() override;
    bool playDeathAnimation(ExplosionReason reason) override;
    void updateImage();

    engine::Sprite* sprite_;
};

// A bubble whose look is one animation, which loops a clip while it waits.
class AnimatedBubble : public BubbleSprite {
protected:
    AnimatedBubble(AniKind look, std::string_view idleClip);
    void initSprite() override { animation->setAnimation(idleClip_, true); }

    ObjAni* animation;

private:
    std::string_view idleClip_;
};

// Takes another colour every turn.
class BubbleChameleon final : public AnimatedBubble {
public:
    BubbleChameleon();
    // The colour counts at once, though the picture takes a second to follow.
    void changeColor(BubbleColor color) override;
    void changeColor();

private:
    void initSprite() override;
    bool playDeathAnimation(ExplosionReason reason) override;
    void updateImage();

    engine::Sprite* baseSprite;
};

// Everything in a spider level hangs from it.
class BubbleSpiderWhite final : public AnimatedBubble {
public:
    BubbleSpiderWhite() : AnimatedBubble(AniKind::SpiderWhite, "huaibiao") { imageNode = nullptr; }
};

// Matches nothing. The colour digit in a level file picks its skin.
class BubbleRock final : public AnimatedBubble {
public:
    BubbleRock() : AnimatedBubble(AniKind::Rock, "shitou") {}
    void undoSkin(int skin) override;

private:
    void initSprite() override;
};

// Becomes a plain bubble of the colour that pops beside it.
class BubbleRainbow final : public AnimatedBubble {
public:
    BubbleRainbow() : AnimatedBubble(AniKind::Rainbow, "zhihuiqiuB") {}
    void onNeighborExploded(BubbleColor color) override;

    BubbleColor adoptedColour = BubbleColor::None;

private:
    void initSprite() override;
};

// Eats the shots that strike it, and bursts at the third. Its skinLevel counts them.
class BubbleFrog final : public AnimatedBubble {
public:
    BubbleFrog() : AnimatedBubble(AniKind::Frog, "waB") {}
    // Its looks change only for up to two shots eaten.
    void undoSkin(int count) override;

    int swallowed = 0;  // Shots eaten; the skinLevel that a snapshot keeps.

private:
    void initSprite() override;
    void onTouched(BubbleSprite& bullet, bool direct) override;
    bool playDeathAnimation(ExplosionReason reason) override;
    void gulp(int count);
};

// Turns its six neighbours one place clockwise every turn.
class BubbleWaterwheel final : public AnimatedBubble {
public:
    using Ring = std::array<BubbleSprite*, hex::kDirections>;  // By direction; null for an empty cell.

    BubbleWaterwheel() : AnimatedBubble(AniKind::WaterWheel, "mulun") {}
    // `onStart` runs as the ring sets off, and `onEnd` once every rider is in its new cell.
    void rotate(const Ring& ring, std::function<void()> onStart, std::function<void()> onEnd);
};

// Clears its row.
class BubbleMissile final : public AnimatedBubble {
public:
    BubbleMissile() : AnimatedBubble(AniKind::Missile, "huojian2") { imageNode = nullptr; }

private:
    bool playDeathAnimation(ExplosionReason reason) override;
};

// The three bombs take their neighbours with them.
class BlastingBubble : public AnimatedBubble {
protected:
    using AnimatedBubble::AnimatedBubble;
    bool playDeathAnimation(ExplosionReason reason) override;
};

class BubbleBomb final : public BlastingBubble {
public:
    BubbleBomb() : BlastingBubble(AniKind::Bomb, "zhadan") {}
};

// A bomb that crawls like a snail.
class BubbleBombSnail final : public BlastingBubble {
public:
    BubbleBombSnail() : BlastingBubble(AniKind::BombSnail, "zhadan") {}
};

class BubbleBoosterBorm final : public BlastingBubble {
public:
    BubbleBoosterBorm() : BlastingBubble(AniKind::BoosterBorm, "skillzhadan") {}
};

// Turns the shot that strikes it into mud. Five that touch pop together.
class BubbleMud final : public AnimatedBubble {
public:
    BubbleMud() : AnimatedBubble(AniKind::Mud, "ni_AA") {}
    void onEnterTransitionDidFinish() override;

private:
    void onTouched(BubbleSprite& bullet, bool direct) override;
    bool playDeathAnimation(ExplosionReason reason) override;
};

// Gives one to three moves to the shot that flies through it. The number counts on every turn.
class BubbleBonus final : public AnimatedBubble {
public:
    BubbleBonus();
    void updateNumberOneStep();

private:
    void initSprite() override;
    bool playDeathAnimation(ExplosionReason reason) override;
    void updateImage();

    engine::Sprite* number_;
    int moves = 1;
};

// Opens into a plain bubble when touched.
class BubbleMysteryBox final : public AnimatedBubble {
public:
    BubbleMysteryBox() : AnimatedBubble(AniKind::MysteryBox, "suijiB") {}

private:
    bool playDeathAnimation(ExplosionReason reason) override;
};

// Every third turn it shuffles its neighbours and jumps elsewhere. A direct hit destroys it.
class BubbleTornado final : public AnimatedBubble {
public:
    BubbleTornado();

    void updateState();
    bool isReadyToWhirl() const { return state >= 3; }
    // `onStart` runs as it sets off, and `onEnd` once it stands at its destination.
    void runAndGo(List<BubbleSprite*> bubbles, IntVec2 destination, std::function<void()> onStart,
                  std::function<void()> onEnd);

private:
    void initSprite() override;
    void onTouched(BubbleSprite& bullet, bool direct) override;
    bool playDeathAnimation(ExplosionReason reason) override;

    int state = 0;  // Turns since it last whirled.
};

// The shot that pops every colour it lands beside.
class BubbleBoosterRainbow final : public AnimatedBubble {
public:
    BubbleBoosterRainbow() : AnimatedBubble(AniKind::BoosterRainbow, "caiqiu") {}

private:
    void initSprite() override;
    bool playDeathAnimation(ExplosionReason reason) override;
};

// Holds other bubbles up, and stops no shot.
class BubbleAirBubble final : public AnimatedBubble {
public:
    BubbleAirBubble() : AnimatedBubble(AniKind::AirBubble, "airBubble") {}

private:
    bool playDeathAnimation(ExplosionReason reason) override;
};

// Hatches into bubbles of the colour that touched it.
class BubbleBirdEgg final : public AnimatedBubble {
public:
    BubbleBirdEgg() : AnimatedBubble(AniKind::BirdEgg, "BirdEgg") {}

    // Its hatching holds nothing of it that could outlive it, so nothing heeds this yet.
    std::shared_ptr<cc::NullClass> token = std::make_shared<cc::NullClass>();

    BubbleColor bulletColour = BubbleColor::None;

private:
    void onTouched(BubbleSprite& bullet, bool direct) override;
};

// Paints its row in its own colour.
class BubbleColorBucket final : public BubbleSprite {
public:
    BubbleColorBucket();

    // Its paint holds nothing of it that could outlive it, so nothing heeds this yet.
    std::shared_ptr<cc::NullClass> token = std::make_shared<cc::NullClass>();

private:
    void initSprite() override;
    void onTouched(BubbleSprite& bullet, bool direct) override;
};

// Drops the shot that lands beside it.
class BubbleSpike final : public AnimatedBubble {
public:
    BubbleSpike() : AnimatedBubble(AniKind::Spike, "Spike") {}

    BubbleSprite* lastBullet = nullptr;

private:
    void initSprite() override;
    void onTouched(BubbleSprite& bullet, bool direct) override;
};
