// The bubbles that a level asks the player to free. Each flies to the target icon when it pops.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "board/List.h"
#include "board/bubbles/BubbleSprite.h"
#include "engine/render/Sprite.h"
#include "zelCore/NullClass.h"

class BubbleEnemy : public BubbleSprite {
protected:
    struct RescueLook;

    // Starts the flight. Once the level is won there is none.
    virtual void flyToTarget() = 0;

    // Counts the target as freed. The result shows it as arrived, and the turn waits for that if it is the last.
    std::function<void()> countRescue();
    // A chick, bird or boss stands free for a moment, and then takes off.
    void standAndFly(const RescueLook& look);

private:
    bool playDeathAnimation(ExplosionReason reason) final;
};

class BubbleWhiteChick final : public BubbleEnemy {
public:
    BubbleWhiteChick();

    // The flight's last steps hold it weakly, and are skipped once the bubble has gone.
    std::shared_ptr<cc::NullClass> token = std::make_shared<cc::NullClass>();

private:
    void initSprite() override { animation_->setAnimation("yaoshi", true); }
    void flyToTarget() override;

    ObjAni* animation_;
};

// Freed by any shot that flies through it.
class BubbleWhiteBird final : public BubbleEnemy {
public:
    BubbleWhiteBird();

    std::shared_ptr<cc::NullClass> token = std::make_shared<cc::NullClass>();

private:
    void initSprite() override;
    void flyToTarget() override;

    int plumage_ = 0;  // Only a look: the bird matches no colour.
};

// A coloured bubble that wears a crown.
class BubbleFeather final : public BubbleEnemy {
public:
    BubbleFeather();

    std::shared_ptr<cc::NullClass> token = std::make_shared<cc::NullClass>();

private:
    void initSprite() override;
    void flyToTarget() override;

    engine::Sprite* sprite_;
    ObjAni* crown_;
};

class BubbleBoss;

// One of the further cells that a boss covers. It has no picture, and passes every hit on.
class BubbleBossChild final : public BubbleSprite {
public:
    BubbleSprite* owner() override;
    void onHit(BubbleSprite& bullet, bool direct) override;

    BubbleBoss* boss = nullptr;

private:
    void initSprite() override {}
};

// A target that covers several cells.
class BubbleBoss : public BubbleEnemy {
public:
    // The further cells, from the boss's own. They are in the order of `children`.
    std::span<const IntVec2> getChildOffsets(int rowParity) const;
    int getChildBubbleCount() const { return static_cast<int>(getChildOffsets(0).size()); }

    // Takes the children off the grid and pools them.
    void releaseChildren();

    List<BubbleBossChild*> children;

protected:
    void initSprite() override;
};

class BubbleWhiteBoss final : public BubbleBoss {
public:
    explicit BubbleWhiteBoss(BubbleType type);

private:
    void initSprite() override;
    void flyToTarget() override;

    int size_;  // The cells that it covers, which its look follows.
    ObjAni* animation_;
};

// Beaten by a shot of its own colour, or by a booster. Any other shot gives it that colour.
class BubbleFox final : public BubbleBoss {
public:
    BubbleFox();

    void onHit(BubbleSprite& bullet, bool direct) override;
    void changeColor(BubbleColor color) override;

private:
    void initSprite() override;
    void flyToTarget() override;
    void updateImage();

    engine::Sprite* sprite_;
    ObjAni* animation_;
    engine::Sprite* coinSprite;  // The fox's coin in its colour, kept out of sight.
};
