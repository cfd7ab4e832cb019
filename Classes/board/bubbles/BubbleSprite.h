// The base of every bubble: what it is, where it stands, what the board may do with it, and how it pops.
// Bubbles come from SpawnManager's pools and go back there; a pointer to one is always safe to follow.
#pragma once

#include <optional>

#include "board/BusyCount.h"
#include "engine/scene/Node.h"
#include "rules/KindFacts.h"
#include "shell/animation/ObjAni.h"

class Board;
class BubbleOverlap;
class BoardListener;

enum class ExplosionReason {
    Match,        // An overlay may take this in its bubble's place.
    Blast,        // Caught by a special bubble.
    Drop,         // Lost its hold.
    Rocket,       // On the missile booster's line.
    Rainbow,      // Swept by the rainbow booster.
    PassThrough,  // A shot flew through it.
};

// A deck bubble's shell.
enum class Shell { Ordinary = 9527, Reward = 9528 };

// The tag of a physics body.
enum class PhysicsTag { Bubble = 1, Fruit, Wall, Pot, PotTop, BonusFruit };

// What falls into the pots: a bubble as itself, or a fruit in its place.
class Fallable {
public:
    virtual ~Fallable() = default;

    // Both send it back to its pool, once. Only the first counts towards the player's tasks.
    virtual void onDestroy() = 0;
    virtual void onDestroyByPhysic() = 0;

    Board* board = nullptr;
    bool isDestroyed = false;
    BusyCount::Hold falling;  // On the board's fallingCount, while in the air.

protected:
    // False when it was out of play already.
    bool leavePlay(engine::Node& self);
};

class BubbleSprite : public engine::Node, public Fallable {
public:
    // Starts a new life. Every spawn calls this.
    void initWithKind(BubbleKind kind, Board& board);

    // --- What the board may do with it. These follow from the type alone.

    bool isMovable() const { return has(Movable); }
    // Specials, boosters and power-ups may destroy it.
    bool isExplodable() const { return !has(Indestructible); }
    // Once marked it goes off alone, without a match.
    bool isSelfExplodable() const { return has(SelfExplodable); }
    bool isExplodableByNeighbor() const { return has(FeelsNeighbors); }
    // A shot that strikes it is handed straight to onHit().
    bool isBulletSwallow() const { return has(Swallows); }
    // A rescue target.
    bool isEnemy() const { return has(Enemy); }
    bool isBoss() const { return has(Boss); }
    bool isBossChild() const { return factsOf(kind.type).isBossCell; }
    bool isDroppable() const { return !has(NeverFalls); }
    // It falls as itself, and not as a fruit.
    bool isSelfDrop() const { return has(SelfDrop); }
    bool isMatchColor() const { return !has(Unmatchable); }

    // The boss, for one of its further cells; else this bubble.
    virtual BubbleSprite* owner() { return this; }

    // --- What happens to it.

    virtual void changeColor(BubbleColor /*color*/) {}
    // A shot has landed beside it; `direct` for the one bubble that the shot struck.
    virtual void onHit(BubbleSprite& bullet, bool direct);
    virtual void onNeighborExploded(BubbleColor /*color*/) {}
    // Shows a skinLevel that a snapshot recorded.
    virtual void undoSkin(int /*skin*/) {}

    // False when it is popping already, or when its overlay took the pop.
    bool explode(ExplosionReason reason, int score);
    void onDestroy() override;
    void onDestroyByPhysic() override { recycle(); }
    // Takes it off the grid and out of the scene, and pools it, counting nothing.
    void recycle();

    // --- What it wears.

    // Turns the bubble and keeps its picture upright.
    void setPivotRotation(float degrees);

    // Replaces the overlay. A bubble that has no imageNode can carry none, and the new one is pooled at once.
    void setOverlap(BubbleOverlap& newOverlay);
    // Pools the overlay, if there is one.
    void removeOverlap();
    BubbleType overlayType() const;

    void addTail(engine::Node* trail);
    void removeTail(float afterSeconds = 0);
    // Leaves by itself when its animation ends.
    void addEffectHint(ObjAni& hint);
    void addEffectShell(ObjAni& node, Shell shell);
    std::optional<Shell> removeEffectShell();

    engine::Node* imageNode = nullptr;  // Carries the picture and the overlay. Some kinds have none.
    BubbleOverlap* overlay = nullptr;
    BubbleKind kind;
    IntVec2 cell = IntVec2::MINUS_ONE;
    int skinLevel = 0;  // The rock's skin, the frog's meals, the bucket's paint.
    int popOrder = 0;   // Its wave in a match, which pitches its pop.

    bool hitMark = false;  // The board is to look for its match, or set it off.
    bool isExploded = false;
    bool strawLocked = false;
    bool actedThisTurn = false;
    unsigned searchStamp = 0;  // The board's last search that reached it.

protected:
    // Sets the kind's own state and pictures for a new life. init() has built its nodes, once.
    virtual void initSprite() = 0;
    // Runs when a shot that is no rainbow booster touches it, and no overlay took the hit.
    virtual void onTouched(BubbleSprite& bullet, bool direct);
    // True when the kind sees to its own onDestroy(), now or later.
    virtual bool playDeathAnimation(ExplosionReason /*reason*/) { return false; }

    BoardListener& playLayer() const;
    // Gives a bubble that has no colour one of the level's.
    void ensureColor();
    // These play once where the bubble stands. Without a clip, the whole file plays.
    void showEffect(AniKind effect, std::string_view clip = {}, int variant = 0) const;
    void showParticles(std::string_view file, float delay = 0) const;

private:
    using Trait = KindFacts::Trait;
    using enum KindFacts::Trait;

    bool has(Trait trait) const { return traits_ & trait; }

    void explodeSelf(ExplosionReason reason, int score);
    bool drop();

    unsigned traits_ = 0;
    engine::RefPtr<engine::Node> tail;
    engine::RefPtr<engine::Node> hintEffect;
    engine::RefPtr<engine::Node> shellEffect;
};
