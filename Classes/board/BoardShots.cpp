// A shot's flight along its traced path, the knock that it gives, and its landing.
#include "board/Board.h"
#include "board/bubbles/BubbleFruit.h"
#include "board/bubbles/Targets.h"
#include "board/geometry/Math.h"
#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/Screen.h"

using namespace engine;

namespace {

// Points a second.
constexpr float kShotSpeed = 2500;
// Flies a shot along its traced path, knocks the bubbles around its landing cell and puts it on
// the grid. shootBubble traces first and then chooses: off the board, into a swallower's mouth, or
// flyAndLand. Every ending comes to startExplode, which opens the settling phase, and land marks
// the bubble so that evaluateMarked looks for its match. The booster missile skips the grid and
// queues its victims by the time it reaches them. Flights and knocks hold movingCount or
// effectCount while the turn must wait.
constexpr float kSlideSpeed = kShotSpeed / 12;
constexpr float kMissileSpeed = 1280;

constexpr float kLandingPause = 0.1f;
constexpr float kMissileReach = Board::bubbleRadius + 37;
constexpr float kFruitImpulse = 200000;

TimedAction* sound(SoundEffect effect) {
    return act::call([effect] { playSound(effect); });
}

// Wrapped as an action so that the pivot turns when the sequence gets there, not when the sequence
// is built.
TimedAction* pivot(BubbleSprite& bubble, float degrees) {
    return act::call([&bubble, degrees] { bubble.setPivotRotation(degrees); });
}

}  // namespace

void Board::startExplode() {
    GameState::_state = TurnState::Settling;
    newTurnPrepared = false;
    // Both totals belong to one settling round, so addGroup starts each round from zero.
    turnScore = coinChain = 0;
}

TimedAction* Board::makeBulletAction(const List<Vec2>& path, std::optional<Vec2> end, float* flightTime,
                                     float* slideTime, std::function<void()> completion) {
    std::vector<TimedAction*> steps;
    float flight = 0;
    for (int i = 1; i < path.count(); ++i) {
        // Times follow from length: a leg of 1000 points takes 0.4 s. The slide into the cell runs
        // at a twelfth of that speed, so 25 points take 0.12 s.
        const float seconds = path[i - 1].distanceTo(path[i]) / kShotSpeed;
        flight += seconds;
        steps.push_back(act::moveTo(seconds, path[i]));
        steps.push_back(sound(SoundEffect::WallBounce));
    }
    if (flightTime) *flightTime = flight;
    if (end) {
        const float seconds = path.back().distanceTo(*end) / kSlideSpeed;
        if (slideTime) *slideTime = seconds;
        steps.push_back(act::ease(Ease::SineOut, act::moveTo(seconds, *end)));
    }
    if (completion) steps.push_back(act::call(std::move(completion)));
    return act::sequence(steps);
}

void Board::shootBubble(BubbleSprite& bubble, Vec2 aim) {
    snapshotWanted = true;
    if (bubble.kind.type == BubbleType::BoosterRainbow) boosterShot = true;

    Trace trace = traceShot(aim, true);
    // Goes through queue and not addGroup, so bubbles passed on the way add nothing to turnScore
    // or the coin chain at this point.
    for (BubbleList& passed : trace.passed) queue(std::move(passed));
    // Without a landing cell the shot ends with its path. It is destroyed there, and the turn
    // settles without a new bubble on the grid.
    if (!trace.cell) {
        bubble.runAction(makeBulletAction(trace.path, std::nullopt, nullptr, nullptr, [this, &bubble] {
            bubble.onDestroy();
            startExplode();
        }));
        return;
    }

    const IntVec2 cell = *trace.cell;
    shotHistory.push_back(cell);
    shotLanded_ = true;
    lastTargetPos = getCellWorldPos(cell);
    if (trace.hit && trace.hit->isBulletSwallow()) {
        flyIntoMouth(bubble, trace, cell);
    } else {
        flyAndLand(bubble, std::move(trace), cell);
    }
}

void Board::flyIntoMouth(BubbleSprite& bubble, const Trace& trace, IntVec2 cell) {
    const auto arrive = [this, &bubble, mouth = trace.hit, cell] {
        bubble.removeTail();
        // A swinging board may have burst the swallower meanwhile.
        if (land(bubble, cell) && holds(*mouth)) mouth->onHit(bubble, true);
    };
    // No end point is given, so the shot stops where the path does and does not slide into the
    // cell.
    bubble.runAction(act::sequence(makeBulletAction(trace.path), sound(SoundEffect::BubbleLand),
                                   act::delay(kLandingPause), act::call(arrive)));
}

void Board::flyAndLand(BubbleSprite& bubble, Trace trace, IntVec2 cell) {
    // The last leg is bent towards the cell, so that the slide into it carries straight on.
    const Vec2 legStart = trace.path[trace.path.count() - 2];
    // Taken before the bend, so the knocks follow the direction of the traced path. The path needs
    // at least two points here.
    const Vec2 heading = trace.path.back() - legStart;
    // Only the direction changes, not the length. From (0,0) with the path ending at (0,100) and
    // the cell at (90,120), the leg now ends at (60,80), still 100 long.
    const Vec2 end = trace.path.back() = legStart + (lastTargetPos - legStart).normalized() * heading.length();

    float flightTime = 0;
    float slideTime = 0;
    // Built before the knocks, which need both of the times that it fills in.
    TimedAction* flight = makeBulletAction(trace.path, lastTargetPos, &flightTime, &slideTime);
    if (trace.hit)
        makeHitActions(bubble, *trace.hit->owner(), flightTime, slideTime, getHitBubblesAndParams(heading, cell));

    const auto arrive = [this, &bubble, cell, busy = movingCount.hold()] {
        busy.release();
        bubble.setPivotRotation(0);
        bubble.removeTail(0.1f);
        if (!land(bubble, cell)) return;
        auto* glow = create<ObjAni>(AniKind::BubbleHint);
        glow->setAnimation("HintLight", true);
        bubble.addEffectHint(*glow);
    };
    bubble.runAction(act::sequence(flight, sound(SoundEffect::BubbleLand),
                                   pivot(bubble, trace.hit ? Math::getRotation(legStart, end) : 0),
                                   act::delay(kLandingPause), act::call(arrive)));
}

bool Board::land(BubbleSprite& bubble, IntVec2 cell) {
    startExplode();
    // A bubble that shots pass through may occupy the cell, and has to go before the shot is added
    // there.
    checkTargetPosIsAirBubbleAndClear(cell);
    bubble.hitMark = true;
    return addBubble(bubble, cell);
}

bool Board::checkTargetPosIsAirBubbleAndClear(IntVec2 cell) {
    BubbleSprite* bubble = getBubble(cell);
    if (!bubble || !isPassThrough(bubble->kind.type)) return false;
    explodeBubbleByFunction(*bubble, ExplosionReason::PassThrough, 1);
    return true;
}

Board::Bubbles Board::getHitRoundBubbles(IntVec2 cell) {
    Bubbles rings = getNeighborBubbles(cell);
    // Marks where the inner ring ends in the joined list. getHitBubblesAndParams relies on it, so
    // it must be set before the outer ring is appended.
    hitRingSize = rings.count();
    const Bubbles outerRing = getNeighborBubbles(rings);
    rings.insert(rings.end(), outerRing.begin(), outerRing.end());
    return rings;
}

// Bubbles straight ahead of the shot are pushed most, and those behind it not at all.
List<Board::Knock> Board::getHitBubblesAndParams(Vec2 heading, IntVec2 cell) {
    const Bubbles rings = getHitRoundBubbles(cell);

    List<Knock> knocks;
    for (int i = 0; i < rings.count(); ++i) {
        const bool isAdjacent = i < hitRingSize;
        const Vec2 away = rings[i]->getWorldPosition() - getCellWorldPos(cell);
        // The factor runs from 2 straight ahead through 1 at the side to 0 behind. A neighbour 40
        // points straight ahead is pushed 8 points; one 80 points ahead in the outer ring moves
        // 2.4.
        Vec2 push = away * ((1 + away.normalized().dot(heading.normalized())) * (isAdjacent ? 0.1f : 0.015f));

        // A boss is knocked once, by the sum over its cells.
        BubbleSprite* bubble = rings[i]->owner();
        if (bubble->isBoss()) push = push / static_cast<float>(static_cast<BubbleBoss*>(bubble)->getChildBubbleCount());
        if (const int listed = knocks.find([&](const Knock& knock) { return knock.bubble == bubble; }); listed >= 0) {
            knocks[listed].push += push;
        } else {
            // The inner ring comes first, so a boss with cells in both rings is entered as
            // adjacent, and its outer cells only add to the push.
            knocks.push_back({bubble, push, isAdjacent});
        }
    }
    return knocks;
}

void Board::makeHitActions(BubbleSprite& bullet, const BubbleSprite& hit, float flightTime, float slideTime,
                           const List<Knock>& knocks) {
    for (const Knock& knock : knocks) makeHitAction(knock, bullet, knock.bubble == &hit, flightTime, slideTime);
}

void Board::makeHitAction(const Knock& knock, BubbleSprite& bullet, bool direct, float flightTime, float slideTime) {
    BubbleSprite& bubble = *knock.bubble;
    // A bubble that cannot move just waits out the slide before it feels the hit. A movable one is
    // out and back after 1.4 times the slide, for example 0.168 s for a slide of 0.12 s.
    TimedAction* reaction = act::delay(slideTime);
    if (bubble.isMovable() && !bubble.strawLocked) {
        reaction = act::sequence(pivot(bubble, bubble.isBoss() ? 0 : Math::getRotation(knock.push)),
                                 act::moveBy(0.6f * slideTime, knock.push), act::moveBy(0.8f * slideTime, -knock.push),
                                 pivot(bubble, 0));
    }
    // The turn waits for the hit itself, which a long slide puts after the landing.
    const auto feel = [&bubble, &bullet, direct, isAdjacent = knock.isAdjacent, busy = movingCount.hold()] {
        // Released whatever has become of the bubble; the turn would otherwise go on waiting for
        // it.
        busy.release();
        // The outer ring is pushed but feels no hit. Of the inner ring, only the bubble that the
        // shot struck gets direct as true.
        if (isAdjacent && !bubble.isExploded) bubble.onHit(bullet, direct);
    };
    // burst leaves alone any bubble that carries this tag, so a knocked bubble is not burst before
    // its reaction has run.
    bubble.runAction(act::sequence(act::delay(flightTime), reaction, act::call(feel)), kErrandTag);
}

void Board::shootBoosterMissile(Node& missile, float angle) {
    snapshotWanted = boosterShot = true;
    const Vec2 heading = Math::getVector(angle);
    // The layout's diagonal, so the missile crosses the whole field at any angle.
    const float range = Vec2{kLayoutSize.width, kLayoutSize.height + uiData::boardOffY}.length();
    const Line ray{cannonPos, cannonPos + heading * range};

    BubbleList victims(BubbleListKind::Rocket);
    for (const auto& [bubble, position] : getBubbleWorldPositions(getAllBubbles())) {
        if (!bubble->isExplodable() || (bubble->isEnemy() && bubble->kind.type != BubbleType::Feather)) continue;
        if (const auto chord = ray.intersectWithCircle(position, kMissileReach)) {
            // The entry point is a fraction of the ray, turned into seconds at the missile's own
            // speed. At a quarter of a 1280 point range the bubble pops after 0.25 s, just as the
            // missile touches it.
            victims.add(bubble, std::abs(chord->entry) * range / kMissileSpeed);
        }
    }
    if (victims.count() > 0) queue(std::move(victims));

    // The hold is taken as the action is built and released at the end of the flight, so
    // effectCount covers the missile even when it hits nothing.
    missile.runAction(act::sequence(act::moveBy(range / kMissileSpeed, heading * range),
                                    act::call([busy = effectCount.hold()] { busy.release(); }), act::removeSelf()));
    startExplode();
}

void Board::shootFruit(BubbleFruit& fruit, float angle) {
    playLayer->addBubbleOrFruit(fruit, fruit.getWorldPosition(), bubbleScale, PhysicsTag::BonusFruit);
    // The impulse comes after the fruit has been handed to the layer, and a fruit without a body
    // gets none.
    if (PhysicsBody* body = fruit.getPhysicsBody()) body->applyImpulse(Math::getVector(angle) * kFruitImpulse);
}
