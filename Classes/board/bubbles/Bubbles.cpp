/*
 * Runs each bubble kind's life from setup through touches to death. initSprite makes a bubble
 * ready and resets what an earlier use may have left behind. The touch handlers mostly record a
 * hit in hitMark, and some also remove or convert the shot through the board. playDeathAnimation
 * returns true where the bubble stays for its own animation and calls onDestroy at the end of it.
 * It returns false where nothing here will call onDestroy, and effects already started then play
 * on without the bubble.
 */
#include "board/bubbles/Bubbles.h"

#include <fmt/format.h>

#include "board/Board.h"
#include "board/bubbles/BubblePictures.h"
#include "board/geometry/CircleTo.h"
#include "engine/actions/Actions.h"
#include "shell/sound/SoundManager.h"
#include "zelCore/Particle.h"

using namespace engine;

namespace {

constexpr float kSwollenScale = Board::bubbleScale * 1.8f;
constexpr int kSparkleTag = 4848;

// Drop and Rainbow are not pops, so a death that cares about them has to test for them itself.
bool isPop(ExplosionReason reason) {
    return reason == ExplosionReason::Match || reason == ExplosionReason::Blast;
}

}  // namespace

// The clip name is kept as a view, not a copy, so pass a literal or something else that outlives
// the bubble. The animation sits at depth 2, which leaves 1 for the chameleon's base picture and 3
// for the bonus number.
AnimatedBubble::AnimatedBubble(AniKind look, std::string_view idleClip)
    : animation(create<ObjAni>(look)), idleClip_(idleClip) {
    imageNode = create<Node>();
    imageNode->addChild(animation, 2);
    addChild(imageNode);
}

// --- Plain

BubbleSimple::BubbleSimple() : sprite_(create<Sprite>()) {
    addChild(imageNode = sprite_);
}

void BubbleSimple::initSprite() {
    ensureColor();
    updateImage();
}

void BubbleSimple::updateImage() {
    sprite_->setPicture(bubblePicture(kind.color));
}

void BubbleSimple::changeColor(BubbleColor color) {
    // None is refused before the exchange, so the old colour survives it. The exchange stores the
    // new colour and yields the old one, which spares a picture change when both are the same.
    if (color != BubbleColor::None && std::exchange(kind.color, color) != color) updateImage();
}

bool BubbleSimple::playDeathAnimation(ExplosionReason reason) {
    if (isPop(reason)) {
        runAction(act::call([this] {
            // Later waves share the last pop sound: the cap keeps a high popOrder from running on
            // into unrelated sound effects.
            playSound(SoundEffect::Pop0 + std::min(popOrder, Board::kLastWave));
            showEffect(AniKind::SimpleDeath, {}, indexOf(kind.color));
            onDestroy();
        }));
        return true;
    }
    if (reason != ExplosionReason::Rainbow) return false;
    runAction(act::sequence(act::scaleTo(0.14f, kSwollenScale), act::call([this] {
                                playSound(SoundEffect::RainbowBoom);
                                onDestroy();
                            })));
    return true;
}

// --- Chameleon

BubbleChameleon::BubbleChameleon()
    : AnimatedBubble(AniKind::Chameleon, "bianselong_hong"), baseSprite(create<Sprite>("bubbles/emptybubble.png")) {
    imageNode->addChild(baseSprite, 1);
}

// changeColor fades both layers, so a bubble set up again in mid-fade would stay partly
// transparent without this reset.
void BubbleChameleon::initSprite() {
    ensureColor();
    baseSprite->setOpacity(255);
    animation->setOpacity(255);
    updateImage();
}

void BubbleChameleon::updateImage() {
    baseSprite->setPicture(normalPicture(kind.color));
    animation->setAnimation(fmt::format("bianselong_{}", colorStem(kind.color)), true);
}

void BubbleChameleon::changeColor() {
    changeColor(board->level->getRandomColor(kind.color).color);
}

void BubbleChameleon::changeColor(BubbleColor color) {
    // The colour is stored before the fade, and updateImage reads it only when called. If a second
    // change cuts the first short, the picture therefore goes straight to the latest colour.
    kind.color = color;
    baseSprite->stopAllActions();
    animation->stopAllActions();
    // Only this sequence calls updateImage, which changes both layers. It does so at 0.5 seconds,
    // when both have faded out, so the two sequences must keep the same timing.
    baseSprite->runAction(act::sequence(act::fadeOut(0.5f), act::call([this] { updateImage(); }), act::fadeIn(0.5f)));
    animation->runAction(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f)));
}

bool BubbleChameleon::playDeathAnimation(ExplosionReason reason) {
    if (isPop(reason)) showEffect(AniKind::ChameleonDeath, {}, indexOf(kind.color));
    return false;
}

// --- Rock

void BubbleRock::initSprite() {
    // The digit is taken out of kind.color and None left there, so the rock has no colour to match
    // by. A digit with index 2 gives the "tieqiu" skin. With no digit, the present skinLevel is
    // kept.
    const BubbleColor digit = std::exchange(kind.color, BubbleColor::None);
    undoSkin(digit == BubbleColor::None ? skinLevel : indexOf(digit));
}

void BubbleRock::undoSkin(int skin) {
    skinLevel = skin;
    animation->setAnimation(skin == 1 ? "muqiu" : skin == 2 ? "tieqiu" : "shitou", true);
}

// --- Rainbow

void BubbleRainbow::initSprite() {
    AnimatedBubble::initSprite();
    adoptedColour = BubbleColor::None;
}

void BubbleRainbow::onNeighborExploded(BubbleColor color) {
    // Until isExploded is set, a later call overwrites the adopted colour, so the last coloured
    // neighbour to pop decides.
    if (color == BubbleColor::None || isExploded) return;
    showEffect(AniKind::RainbowDeath, "zhihuiqiu");
    adoptedColour = color;
    hitMark = true;
}

// --- Frog

void BubbleFrog::initSprite() {
    AnimatedBubble::initSprite();
    swallowed = skinLevel = 0;
}

// Plays the swallow once and queues the idle loop that fits the count: "waB" for 0, "waB_2" for 1
// and "waB_3" from 2 up. Both counters are set together, because a snapshot keeps only skinLevel.
void BubbleFrog::gulp(int count) {
    swallowed = skinLevel = count;
    animation->setAnimation("waA", false);
    animation->addAnimation(count == 0 ? "waB" : count == 1 ? "waB_2" : "waB_3", true);
}

void BubbleFrog::undoSkin(int count) {
    if (count >= 0 && count <= 2) return gulp(count);
    swallowed = skinLevel = count;
}

// Every direct shot is eaten and leaves the board. From 0 the count goes 1, 2, 3, and only the
// third sets hitMark. A shot that merely lands nearby changes nothing.
void BubbleFrog::onTouched(BubbleSprite& bullet, bool direct) {
    constexpr int kBurstsAt = 3;
    if (!direct) return;
    gulp(swallowed + 1);
    playSound(SoundEffect::FrogEat);
    board->removeBubble(bullet, false);
    if (swallowed >= kBurstsAt) hitMark = true;
}

bool BubbleFrog::playDeathAnimation(ExplosionReason reason) {
    if (!isPop(reason) && reason != ExplosionReason::Drop) return false;
    playSound(SoundEffect::FrogDie);
    animation->setAnimation("waC", false);
    // The listener belongs to the animation of the very bubble that is to be destroyed, so
    // onDestroy is deferred instead of being called from inside it.
    animation->setCompleteListener([this] { playLayer().defer([this] { onDestroy(); }); });
    return true;
}

// --- Waterwheel

void BubbleWaterwheel::rotate(const Ring& ring, std::function<void()> onStart, std::function<void()> onEnd) {
    constexpr float kSeconds = 0.5f;
    constexpr float kStep = 60;
    using enum hex::Direction;
    // Indexed by direction, each entry names the place one step clockwise from it: the rider in
    // direction 0 goes to UpperRight. The table depends on the order of hex::Direction and must
    // change with it.
    static constexpr hex::Direction kClockwiseFrom[] = {UpperRight, Right, UpperLeft, LowerRight, Left, LowerLeft};

    for (BubbleSprite* rider : ring) {
        if (!rider) continue;
        // Each rider is put squarely on its cell first, so that its arc about the wheel starts
        // from the grid position. One step is 60 degrees, a sixth of the circle.
        board->placeAtCell(*rider);
        rider->runAction(CircleTo::create(kSeconds, board->getBubblePosUnderRoot(cell), kStep), Board::kErrandTag);
    }
    onStart();
    // The ring is copied, since the caller's may be gone when the turn ends half a second later.
    // Riders are moved by pointer, because after the first swap a cell may no longer hold the
    // bubble it started with.
    const auto arrive = [this, ring, onEnd = std::move(onEnd)] {
        for (int direction = 0; direction < kDirections; ++direction) {
            if (!ring[direction]) continue;
            // The arc is stopped before the swap, so that it cannot go on moving a rider that
            // already has its new cell.
            ring[direction]->stopActionByTag(Board::kErrandTag);
            board->swapBubble(*ring[direction], Board::getNeighborPos(*this, kClockwiseFrom[direction]));
        }
        onEnd();
    };
    runAction(act::sequence(act::rotateBy(kSeconds, kStep), act::call(arrive)), Board::kErrandTag);
}

// --- Missile and bombs

bool BubbleMissile::playDeathAnimation(ExplosionReason reason) {
    if (reason == ExplosionReason::Drop) return false;
    playSound(SoundEffect::LightningFlash);
    auto* streak = create<ObjAni>(AniKind::MissileDeath);
    streak->setAnimation("huojian", false);
    // The streak is a node of its own on the play layer and goes on after this method returns. The
    // hold keeps effectCount raised until the clip completes.
    streak->setCompleteListener([this, streak, busy = board->effectCount.hold()] {
        busy.release();
        playLayer().removeLater(*streak);
    });
    playLayer().addSpineEffect(*streak, getWorldPosition(), nullptr, board->rootNode->getRotation(), false);
    return false;
}

// The reason is ignored, so even a dropped bomb swells and blasts.
bool BlastingBubble::playDeathAnimation(ExplosionReason) {
    runAction(act::sequence(act::scaleTo(0.04f, kSwollenScale), act::call([this] {
                                playSound(SoundEffect::BombBlast);
                                showParticles("particles/bombdie.plist");
                                showEffect(AniKind::BombDeath);
                                onDestroy();
                            })));
    return true;
}

// --- Mud

void BubbleMud::onEnterTransitionDidFinish() {
    // initSprite loops "ni_AA". This replaces the loop with a single pass, followed by "ni_B" for
    // as long as the mud waits.
    animation->setAnimation("ni_AA", false);
    animation->addAnimation("ni_B", true);
}

void BubbleMud::onTouched(BubbleSprite& bullet, bool direct) {
    // The same shot may have touched a frog first and been eaten, so it must still be on the board
    // before it is converted.
    if (!direct || !board->holds(bullet)) return;
    board->convertBubble(bullet, {BubbleType::Mud});
    hitMark = true;
}

bool BubbleMud::playDeathAnimation(ExplosionReason) {
    showEffect(AniKind::MudDeath, "ni_A");
    return false;
}

// --- Bonus

BubbleBonus::BubbleBonus() : AnimatedBubble(AniKind::AirBubble, "airBubble"), number_(create<Sprite>()) {
    imageNode->addChild(number_, 3);
}

void BubbleBonus::initSprite() {
    AnimatedBubble::initSprite();
    moves = Math::random(1, 4);
    // A number step cut short could have left the number small.
    number_->setScale(1);
    updateImage();
}

void BubbleBonus::updateImage() {
    number_->setPicture(fmt::format("bubbles/plus_{}.png", moves));
}

void BubbleBonus::updateNumberOneStep() {
    // After half a second the number snaps to a fifth of its size, changes, and grows back over
    // 0.7 seconds. The count runs 1, 2, 3, 1, as 3 % 3 + 1 is 1. Until the change, a death still
    // grants the old number.
    number_->runAction(act::sequence(act::delay(0.5f), act::scaleTo(0, 0.2f), act::call([this] {
                                         moves = moves % 3 + 1;
                                         updateImage();
                                     }),
                                     act::scaleTo(0.7f, 1)));
}

bool BubbleBonus::playDeathAnimation(ExplosionReason reason) {
    constexpr float kSpeed = 800;
    if (reason == ExplosionReason::Drop) return false;
    showEffect(AniKind::AirBubbleDeath);

    // The position is read while the bubble still hangs in the board, because removeFromParent
    // below takes away the parent it is measured through.
    const Vec2 from = getWorldPosition();
    const Vec2 to = playLayer().getMoveStepPos();
    // The bubble itself flies, so it is destroyed only on landing, after the moves are granted.
    // The hold spans the whole flight. At 800 units a second, a distance of 400 takes half a
    // second.
    const auto arrive = [this, busy = board->effectCount.hold()] {
        playSound(SoundEffect::BonusBubble);
        playLayer().grantMoves(moves);
        busy.release();
        onDestroy();
    };
    removeFromParent();
    number_->setScale(1);
    auto* flight = act::ease(Ease::SineOut, act::moveTo(from.distanceTo(to) / kSpeed, to));
    playLayer().addEffect(*this, from, act::sequence(flight, act::call(arrive)), 0, true);
    return true;
}

// --- Mystery box

bool BubbleMysteryBox::playDeathAnimation(ExplosionReason reason) {
    if (reason != ExplosionReason::Drop) showEffect(AniKind::MysteryBoxDeath, "suiji");
    return false;
}

// --- Tornado

BubbleTornado::BubbleTornado() : AnimatedBubble(AniKind::Tornado, "siyecao_B") {
    animation->addChild(cc::Particle::create("particles/siyecao_daiji.plist"));
}

void BubbleTornado::initSprite() {
    AnimatedBubble::initSprite();
    state = 0;
}

void BubbleTornado::onTouched(BubbleSprite&, bool direct) {
    if (direct) hitMark = true;
}

// The first turn shows "siyecao_D" and the second "siyecao_B". The third leaves the clip alone,
// but makes isReadyToWhirl true until initSprite sets the count back to 0.
void BubbleTornado::updateState() {
    ++state;
    if (state <= 2) animation->setAnimation(state == 1 ? "siyecao_D" : "siyecao_B", true);
}

void BubbleTornado::runAndGo(List<BubbleSprite*> bubbles, IntVec2 destination, std::function<void()> onStart,
                             std::function<void()> onEnd) {
    onStart();
    auto* whirl = cc::Particle::createOnce("particles/siyecao_xuanfeng.plist");
    animation->addChild(whirl, 3);
    animation->setAnimation("siyecao_C", false);

    constexpr float kHalfTime = 0.1f;
    for (BubbleSprite* bubble : bubbles) {
        // The neighbours stay hidden for 0.2 seconds. The shuffle comes halfway, at 0.1, so nobody
        // sees them jump, and they reappear about when the tornado lands.
        bubble->runAction(act::sequence(act::hide(), act::delay(2 * kHalfTime), act::show()), Board::kErrandTag);
    }
    const auto land = [this, destination, onEnd = std::move(onEnd)] {
        board->swapBubble(*this, destination);
        // Restores the idle clip and restarts the turn count before onEnd runs.
        initSprite();
        onEnd();
    };
    runAction(act::sequence(act::delay(kHalfTime), act::call([this, bubbles] { board->swapBubblesRandomly(bubbles); }),
                            act::delay(kHalfTime), act::call(land)),
              Board::kErrandTag);
}

bool BubbleTornado::playDeathAnimation(ExplosionReason reason) {
    if (isPop(reason)) showEffect(AniKind::TornadoDeath, "siyecao_A");
    return false;
}

// --- Rainbow booster

void BubbleBoosterRainbow::initSprite() {
    AnimatedBubble::initSprite();
    // Without this, each new setup would add another sparkle on top of the last.
    imageNode->removeChildByTag(kSparkleTag);
    auto* sparkle = cc::Particle::create("particles/balltx.plist");
    sparkle->setScale(2);
    imageNode->addChild(sparkle, -1, kSparkleTag);
}

bool BubbleBoosterRainbow::playDeathAnimation(ExplosionReason) {
    showParticles("particles/wucaiqiudie.plist");
    showEffect(AniKind::BoosterRainbowDeath);
    return false;
}

// --- Air bubble, egg, bucket and spike

bool BubbleAirBubble::playDeathAnimation(ExplosionReason reason) {
    if (reason == ExplosionReason::Drop) return false;
    playSound(SoundEffect::AirBubblePop);
    showEffect(AniKind::AirBubbleDeath, "airBubbleExp");
    return false;
}

// A touch counts whether direct or not, and the latest shot decides the colour.
void BubbleBirdEgg::onTouched(BubbleSprite& bullet, bool) {
    bulletColour = bullet.kind.color;
    hitMark = true;
    showEffect(AniKind::BirdEggDeath, "BirdEggEff");
}

BubbleColorBucket::BubbleColorBucket() {
    addChild(imageNode = create<Node>());
}

void BubbleColorBucket::initSprite() {
    ensureColor();
    skinLevel = indexOf(kind.color);
    // The colour index is given to the animation when it is created, so each setup builds a new
    // one and throws out the old.
    auto* animation = create<ObjAni>(AniKind::ColorBucket, skinLevel);
    animation->setAnimation("ColorBucket", true);
    imageNode->removeAllChildren();
    imageNode->addChild(animation);
}

void BubbleColorBucket::onTouched(BubbleSprite&, bool) {
    hitMark = true;
    showEffect(AniKind::ColorBucketDeath, "ColorBucketExp");
}

void BubbleSpike::initSprite() {
    AnimatedBubble::initSprite();
    // A pointer from an earlier use must not linger, as that shot may be long gone.
    lastBullet = nullptr;
}

void BubbleSpike::onTouched(BubbleSprite& bullet, bool) {
    lastBullet = &bullet;
    hitMark = true;
}
