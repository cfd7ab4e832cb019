// What a special bubble does to the grid when it goes off.
#include "board/Board.h"
#include "board/bubbles/BubbleOverlap.h"
#include "board/bubbles/Bubbles.h"
#include "engine/actions/Actions.h"
#include "rules/Shot.h"

using namespace engine;

namespace {

// Works out what a popping bubble does to the grid around it before explodeBubble removes it.
// explodeBubbleByFunction is the way in: on a match, transform lets some kinds change themselves
// or their row instead of popping, while others reach further through blast or sweepColors. Those
// two only queue groups with addGroup, so the walk over bubbleLists pops the victims later and a
// chain runs on without recursion. paintRow and hatch play out over time; paintRow holds
// effectCount until its last bubble is replaced.
constexpr float kTinyScale = 0.01f;

}  // namespace

void Board::explodeBubbleByFunction(BubbleSprite& bubble, ExplosionReason reason, int score) {
    // A bubble can sit in several queued groups at once, so one that has already gone off is
    // passed over here.
    if (bubble.isExploded || bubble.isBossChild()) return;
    // Only a match triggers a transformation. A rainbow caught in a blast, for example, skips this
    // and pops like the rest.
    if (reason == ExplosionReason::Match && transform(bubble)) return;

    // A falling bubble sets nothing off: a bomb that drops takes no neighbours with it.
    if (reason != ExplosionReason::Drop) {
        switch (rules::reachOf(bubble.kind.type)) {
            case rules::Reach::None: break;
            case rules::Reach::Ring: blast(bubble, getNeighborBubbles(bubble.cell)); break;
            case rules::Reach::Row: blast(bubble, getBubblesAtCol(bubble.cell.y)); break;
            case rules::Reach::Colors: sweepColors(bubble); break;
        }
        const bool isPop = reason == ExplosionReason::Match || reason == ExplosionReason::Rainbow;
        if (isPop && factsOf(bubble.kind.type).has(KindFacts::StirsNeighbors)) alertNeighbors(bubble);
    }
    // Comes last, because the steps above read the bubble's cell and position, and this call may
    // take it off the grid.
    explodeBubble(bubble, reason, score);
}

// For the kinds that do not pop when they are triggered. False for every other.
bool Board::transform(BubbleSprite& bubble) {
    switch (bubble.kind.type) {
        case BubbleType::Rainbow:
            convertBubble(bubble, BubbleKind::plain(static_cast<BubbleRainbow&>(bubble).adoptedColour));
            return true;
        case BubbleType::MysteryBox:
            playLayer->showAnimation(AniKind::MysteryBoxDeath, bubble.getWorldPosition(), "change");
            convertBubble(bubble, BubbleKind::plain(BubbleColor::None));
            return true;
        case BubbleType::BirdEgg: hatch(bubble, static_cast<BubbleBirdEgg&>(bubble).bulletColour); return true;
        case BubbleType::ColorBucket: paintRow(bubble); return true;
        case BubbleType::Spike: {
            // The shot may have popped already, in a match of its own.
            BubbleSprite* caught = std::exchange(static_cast<BubbleSpike&>(bubble).lastBullet, nullptr);
            // The spike itself stays on the board. Taking the pointer out with the exchange means
            // that the same shot cannot be dropped twice.
            if (!caught || !holds(*caught)) return true;
            BubbleList fall(BubbleListKind::Drop);
            fall.add(caught, kWaveSeconds);
            addGroup(std::move(fall), bubble.getWorldPosition());
            return true;
        }
        // These kinds are listed rather than left to a default, so that a compiler which checks
        // switches over enums can point out a new kind without a case.
        case BubbleType::None:
        case BubbleType::Simple:
        case BubbleType::Chameleon:
        case BubbleType::WhiteChick:
        case BubbleType::WhiteBoss3:
        case BubbleType::WhiteBoss4:
        case BubbleType::WhiteBoss7:
        case BubbleType::Fox:
        case BubbleType::SpiderWhite:
        case BubbleType::Rock:
        case BubbleType::Frog:
        case BubbleType::Waterwheel:
        case BubbleType::Missile:
        case BubbleType::Bomb:
        case BubbleType::Mud:
        case BubbleType::Bonus:
        case BubbleType::BombSnail:
        case BubbleType::Tornado:
        case BubbleType::Straw:
        case BubbleType::Snail:
        case BubbleType::MuddySlime:
        case BubbleType::Feather:
        case BubbleType::BossChild:
        case BubbleType::BoosterRainbow:
        case BubbleType::AirBubble:
        case BubbleType::WhiteBird:
        case BubbleType::BoosterBorm: return false;
    }
    return false;
}

void Board::alertNeighbors(const BubbleSprite& bubble) {
    for (BubbleSprite* neighbor : getNeighborBubbles(bubble.cell)) {
        if (neighbor->isExploded) continue;
        if (neighbor->isExplodableByNeighbor()) neighbor->onNeighborExploded(bubble.kind.color);
        // Tested apart from the check above: straw over a bubble is torn even when the bubble
        // beneath ignores its neighbours.
        if (neighbor->overlayType() == BubbleType::Straw) static_cast<BubbleStraw*>(neighbor->overlay)->distoryStraw();
    }
}

void Board::blast(const BubbleSprite& source, const Bubbles& reach) {
    const auto isVictim = [](const BubbleSprite* b) { return rules::isBlastVictim(b->kind.type) && !b->isExploded; };
    Bubbles hit;
    reach.findAll(isVictim, hit);
    // The victims pop with the reason Blast, so a bomb among them goes through
    // explodeBubbleByFunction again and sends out a blast of its own.
    BubbleList victims(BubbleListKind::Blast);
    victims.add(hit, kWaveSeconds);
    addGroup(std::move(victims), source.getWorldPosition());
}

void Board::sweepColors(const BubbleSprite& booster) {
    // One search serves all the neighbours. Two red neighbours in the same red patch therefore
    // give one group, as the second is already reached.
    beginSearch();
    for (BubbleSprite* neighbor : getNeighborBubbles(booster.cell)) {
        if (!rules::isSweptBeside(neighbor->kind.type) || neighbor->isExploded || isReached(*neighbor)) continue;
        const BubbleColor color = neighbor->kind.color;
        BubbleList group = growGroup(BubbleListKind::Rainbow, *neighbor, [&](const BubbleSprite& other) {
            return rules::joinsSweep(other.kind, color) && &other != &booster && !other.isExploded;
        });
        group.color = color;
        // Without this, getExplosionPossibilities would evaluate a marked bubble that is already
        // in this group.
        for (const auto& entry : group.entries) entry.bubble->hitMark = false;
        addGroup(std::move(group), booster.getWorldPosition());
    }
}

void Board::hatch(BubbleSprite& egg, BubbleColor color) {
    constexpr float kStepSeconds = 0.15f;
    // Copied before the conversion, which may replace the egg's sprite. The colour came by value
    // for the same reason.
    const IntVec2 nest = egg.cell;
    convertBubble(egg, BubbleKind::plain(color));

    float delay = 0;
    for (const IntVec2 cell : hex::neighbors(nest)) {
        if (cell.y < 0 || cell.y > lastCol || !hex::isInRow(cell) || hasBubble(cell)) continue;
        BubbleSprite* chick = addBubble(BubbleKind::plain(color), cell);
        // explodeBubble passes over bubbles with this flag, so a pop next door does not wobble a
        // chick that is still growing.
        chick->actedThisTurn = true;
        chick->setScale(kTinyScale);
        chick->setVisible(false);
        delay += kStepSeconds;
        // The chicks appear in turn: the first after 0.15 s, the second after 0.30 s, each growing
        // for another 0.15 s.
        chick->runAction(act::sequence(act::delay(delay), act::show(), act::scaleTo(kStepSeconds, bubbleScale)));
    }
}

// The paint spreads outwards from the bucket, a cell at a time.
void Board::paintRow(const BubbleSprite& bucket) {
    constexpr float kStepSeconds = 0.12f;
    const auto paint = BubbleKind::plain(static_cast<BubbleColor>(bucket.skinLevel));
    const Bubbles row = getBubblesAtCol(bucket.cell.y, [](const BubbleSprite& bubble) {
        return !bubble.hitMark && !bubble.isExploded && bubble.isExplodable() && !bubble.isEnemy() &&
               !bubble.isBossChild();
    });
    runAfter(static_cast<float>(row.count()) * kStepSeconds, [busy = effectCount.hold()] { busy.release(); });

    for (BubbleSprite* bubble : row) {
        // The cell is looked up first and the pointer only compared, so a bubble that has left the
        // board meanwhile is never dereferenced.
        const auto isStillThere = [this, bubble, cell = bubble->cell] {
            return getBubble(cell) == bubble && !bubble->isExploded;
        };
        const auto shrink = [=] {
            if (isStillThere()) bubble->runAction(act::scaleTo(kStepSeconds, kTinyScale));
        };
        const auto replace = [=, this, busy = effectCount.hold()] {
            // Released before the check, so that a bubble which has gone does not keep effectCount
            // held.
            busy.release();
            if (!isStillThere()) return;
            // The conversion may hand back another sprite, so the growth runs on the result and
            // not on the old bubble.
            BubbleSprite* painted = convertBubble(*bubble, paint);
            painted->setScale(kTinyScale);
            painted->runAction(act::scaleTo(kStepSeconds, bubbleScale));
        };
        const auto distance = static_cast<float>(std::abs(bubble->cell.x - bucket.cell.x));
        // Runs on the board, not on the bubble, so the sequence carries on if the bubble is
        // removed. A bubble 3 cells away starts to shrink at 0.36 s, is replaced at 0.48 s and is
        // full size at 0.60 s.
        runAction(act::sequence(act::delay(distance * kStepSeconds), act::call(shrink), act::delay(kStepSeconds),
                                act::call(replace)));
    }
}
