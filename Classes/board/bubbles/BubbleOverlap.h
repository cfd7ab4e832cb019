// Overlays: things that sit on a bubble, and may take a hit or a pop in its place.
#pragma once

#include "board/bubbles/BubbleSprite.h"

class BubbleOverlap : public engine::Node {
public:
    void initWithKind(BubbleKind kind, BubbleSprite& host);

    // It takes a match's pop, and its host stays.
    virtual bool isExplodable() const { return true; }
    // It breaks at any touch of a shot.
    virtual bool isExplodableWhenHit() const { return false; }
    virtual void onAttach() {}
    // Breaks, and leaves its host.
    virtual void explode() = 0;
    // Breaks in place of its host, which a match has reached. The host's part in that match is over.
    virtual void absorbMatch() { explode(); }

    BubbleKind kind;
    BubbleSprite* host = nullptr;  // Null in the pool.

protected:
    explicit BubbleOverlap(AniKind look);

    virtual std::string idleClip() const = 0;
    // Loops its idle clip, which may depend on its host.
    void initSprite();
    void breakWith(AniKind effect, std::string_view clip);
    void onDetach() { host->removeOverlap(); }

private:
    ObjAni* animation;
};

// Pins its bubble in place until a shot touches it or a match pops beside it.
class BubbleStraw final : public BubbleOverlap {
public:
    BubbleStraw() : BubbleOverlap(AniKind::Straw) {}

    bool isExplodableWhenHit() const override { return true; }
    void onAttach() override { host->strawLocked = true; }
    // Also has the board look for the freed bubble's match.
    void explode() override;
    // Had it looked again, the bubble would have joined the rest of the same match, and been paid for twice.
    void absorbMatch() override { distoryStraw(); }
    void distoryStraw();

private:
    std::string idleClip() const override { return "tongB"; }
};

// Swaps its bubble with a neighbour every turn, and goes only when the bubble does.
class BubbleSnail final : public BubbleOverlap {
public:
    BubbleSnail() : BubbleOverlap(AniKind::Snail) {}

    bool isExplodable() const override { return false; }
    void explode() override { breakWith(AniKind::SnailDeath, "woniuA"); }

private:
    std::string idleClip() const override { return "woniuA"; }
};

// Its bubble must be matched twice.
class BubbleMuddySlime final : public BubbleOverlap {
public:
    BubbleMuddySlime() : BubbleOverlap(AniKind::MuddySlime) {}

    void explode() override { breakWith(AniKind::MuddySlimeDeath, clipStem()); }

private:
    std::string idleClip() const override { return clipStem() + "B"; }
    std::string clipStem() const;
};
