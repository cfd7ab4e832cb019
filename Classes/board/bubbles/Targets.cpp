/*
 * Sends a freed target to the target icon and counts it. A death calls targetInAction, then
 * flyToTarget launches a separate node, and the end of that flight calls targetOutAction. Each
 * rescue is counted twice over: with addTargetReality as the flight is built, and with addTarget
 * when it lands. Bosses also own child bubbles that fill their other cells and pass hits on to
 * them.
 */
#include "board/bubbles/Targets.h"

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/Fox.h"
#include "board/SpawnManager.h"
#include "board/Swoop.h"
#include "board/bubbles/BubblePictures.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/Screen.h"
#include "zelCore/Particle.h"

using namespace engine;

// A flight outlasts its bubble, which is pooled at once and may be spawned again. So none refers back to the bubble.

struct BubbleEnemy::RescueLook {
    // The defaults suit the chick, which sets only its kind and token. The clips are views that
    // the flight copies, so they must be literals.
    AniKind kind;
    int variant = 0;
    std::string_view standClip = "yaoshistand";
    std::string_view showClip = "yaoshishow";
    float leastSeconds = 0.48f;
    SwoopStyle swoop{{2, 1.5f, 1, 0.7f}};
    const std::shared_ptr<cc::NullClass>* token = nullptr;  // The bubble's, if its flight is to heed it.
};

namespace {

// Feathers are drawn over a bird that is still standing.
enum StageZ { StandingZ = 10, FeathersZ };

struct BossLook {
    int cells;  // That the white boss covers.
    AniKind bubble;
    std::string_view idleClip;
    AniKind freed;
};

constexpr BossLook kBossLooks[] = {
    {3, AniKind::WhiteBoss3, "yaoshi2", AniKind::WhiteBoss3Death},
    {4, AniKind::WhiteBoss4, "yaoshi3", AniKind::WhiteBoss4Death},
    {7, AniKind::WhiteBoss7, "yaoshi4", AniKind::WhiteBoss7Death},
};

// Being constexpr, it lets the assertion below check the table at compile time. A size without a
// row gives null.
constexpr const BossLook* findBossLook(int cells) {
    const auto* look = std::ranges::find(kBossLooks, cells, &BossLook::cells);
    return look != std::end(kBossLooks) ? look : nullptr;
}

// Each white boss looks as big as the cells that it covers.
static_assert(std::ranges::all_of(std::array{BubbleType::WhiteBoss3, BubbleType::WhiteBoss4, BubbleType::WhiteBoss7},
                                  [](BubbleType type) { return findBossLook(factsOf(type).cells) != nullptr; }));

// The result is not tested for null, so cells must be 3, 4 or 7. A new white boss needs a row in
// the table and a place in the assertion above.
const BossLook& bossLook(int cells) {
    return *findBossLook(cells);
}

// The last step of a flight: the flyer takes a bow on the target icon, and leaves. With the bubble's `token`, it
// leaves only while the bubble is still there.
TimedAction* arrival(BoardListener& layer, ObjAni& flyer, std::string_view clip, SoundEffect sound,
                     std::function<void()> count, const std::shared_ptr<cc::NullClass>* token = nullptr) {
    // Tells two cases apart: no token, where the flyer always leaves, and a token whose bubble has
    // gone. An empty weak_ptr counts as expired, so without the optional a flyer with no token
    // would never leave.
    std::optional<std::weak_ptr<cc::NullClass>> alive;
    if (token) alive = *token;
    return act::call([&layer, &flyer, clip, sound, count, alive] {
        playSound(sound);
        // The rescue is counted on landing, before the bow and whatever the token says. The token
        // decides only whether the flyer is then removed and targetOutAction called.
        count();
        flyer.setAnimation(clip, false);
        flyer.setCompleteListener([&layer, &flyer, alive] {
            if (alive && alive->expired()) return;
            layer.removeLater(flyer);
            layer.targetOutAction();
        });
    });
}

void scatterFeathers(BoardListener& layer, Vec2 position) {
    auto* feathers = cc::Particle::createOnce("particles/rescuebird.plist");
    feathers->setPosition(position);
    layer.getStage().addChild(feathers, FeathersZ);
}

}  // namespace

// Once the level is won, a target neither flies nor counts. Otherwise targetInAction is called
// here, so every flyToTarget must end in a targetOutAction, through arrival or by itself.
bool BubbleEnemy::playDeathAnimation(ExplosionReason) {
    if (board->level->isSuccess()) return false;
    playLayer().targetInAction();
    flyToTarget();
    return false;
}

// Call this once for each flight, while building it, because addTargetReality takes effect at
// once. The function it returns is for the landing, and captures the level but not the bubble.
std::function<void()> BubbleEnemy::countRescue() {
    Level* level = board->level;
    // Tested before addTargetReality, so this rescue does not influence its own test. If the goal
    // is already as good as met, an empty hold is used and the flight does not raise effectCount.
    const auto busy = level->isFarSuccess() ? BusyCount::Hold{} : board->effectCount.hold();
    level->addTargetReality();
    return [level, busy] {
        level->addTarget();
        busy.release();
    };
}

void BubbleEnemy::standAndFly(const RescueLook& look) {
    BoardListener& layer = playLayer();
    // Both ends of the flight are read now, as the bubble may be in use elsewhere by the time the
    // flyer leaves.
    const Vec2 from = getWorldPosition();
    const Vec2 to = board->targetIconPos;
    playSound(SoundEffect::RescueObtain);

    auto* flyer = create<ObjAni>(look.kind, look.variant);
    flyer->setAnimation(look.standClip, false);
    flyer->setPosition(from);
    layer.getStage().addChild(flyer, StandingZ);

    // Takes a copy of the look, since callers pass a temporary that is gone when this runs half a
    // second later.
    const auto takeOff = [&layer, flyer, look, from] {
        flyer->setAnimation(look.standClip, true);
        layer.addSpineEffect(*flyer, from, nullptr, 0, false);
        playSound(SoundEffect::RescueFlight);
    };
    // The flyer stands for 0.5 seconds, is handed to the effect layer, waits 0.3 more and sets off
    // at 0.8. countRescue() is called while this sequence is being built, not when the flyer
    // arrives.
    flyer->runAction(
        act::sequence(act::delay(0.5f), act::call(takeOff), act::delay(0.3f),
                      swoop(from, to, swoopSeconds(from, to, look.leastSeconds), look.swoop),
                      arrival(layer, *flyer, look.showClip, SoundEffect::TaskGet, countRescue(), look.token)));
}

// --- Chick, bird and feather

BubbleWhiteChick::BubbleWhiteChick() : animation_(create<ObjAni>(AniKind::WhiteChick)) {
    addChild(imageNode = create<Node>());
    imageNode->addChild(animation_);
}

void BubbleWhiteChick::flyToTarget() {
    showEffect(AniKind::AirBubbleDeath, "airBubbleExp");
    standAndFly({.kind = AniKind::WhiteChickDeath, .token = &token});
}

BubbleWhiteBird::BubbleWhiteBird() {
    addChild(imageNode = create<Node>());
}

void BubbleWhiteBird::initSprite() {
    // Kept in a member so that the bird that flies off has the same plumage as the one that sat
    // here. The variant is fixed when an animation is created, hence the new one for each setup.
    plumage_ = indexOf(board->level->getRandomColor().color);
    auto* animation = create<ObjAni>(AniKind::WhiteBird, plumage_);
    animation->setAnimation("bird", true);
    imageNode->removeAllChildren();
    imageNode->addChild(animation);
}

void BubbleWhiteBird::flyToTarget() {
    scatterFeathers(playLayer(), getWorldPosition());
    standAndFly({.kind = AniKind::WhiteBirdDeath,
                 .variant = plumage_,
                 .standClip = "bird_stand",
                 .showClip = "bird_show",
                 .token = &token});
}

BubbleFeather::BubbleFeather() : sprite_(create<Sprite>()), crown_(create<ObjAni>(AniKind::Feather)) {
    addChild(imageNode = sprite_);
    crown_->setScale(Board::bubbleScale);
    sprite_->addChild(crown_);
}

void BubbleFeather::initSprite() {
    ensureColor();
    sprite_->setPicture(bubblePicture(kind.color));
    // Centred only after the picture is set, because the sprite's size follows its picture.
    crown_->setPosition(sprite_->getContentSize().center());
    crown_->setAnimation("huangguanstand", true);
}

void BubbleFeather::flyToTarget() {
    constexpr SwoopStyle kStyle{.scales = {0.8f, 0.9f, 0.9f, 1}, .stepSeconds = 0.16f};
    const Vec2 from = getWorldPosition();
    const Vec2 to = board->targetIconPos;
    auto* crown = create<ObjAni>(AniKind::Feather);
    crown->setAnimation("huangguanstand", true);
    // The crown has no standing phase. It grows for 0.2 seconds, waits 0.2 and swoops at 0.4, then
    // ends in the same arrival as the birds.
    auto* flight =
        act::sequence(act::scaleTo(0.2f, 1.5f), act::delay(0.2f), swoop(from, to, swoopSeconds(from, to, 0), kStyle),
                      arrival(playLayer(), *crown, "huangguanshow", SoundEffect::FeatherObtain, countRescue(), &token));
    playLayer().addSpineEffect(*crown, from, flight, 0, true);
}

// --- Bosses

BubbleSprite* BubbleBossChild::owner() {
    return boss;
}

// A hit on any of the boss's cells counts as a hit on the boss. The child must have its boss set,
// as it is not tested here.
void BubbleBossChild::onHit(BubbleSprite& bullet, bool direct) {
    boss->onHit(bullet, direct);
}

std::span<const IntVec2> BubbleBoss::getChildOffsets(int rowParity) const {
    // Where the children sit, by row parity, because the two cells below shift sideways between
    // rows. A boss of 3 cells takes those two, and one of 4 adds the cell two rows down. With 7
    // cells, 6 are left, which is the whole ring of neighbours.
    static constexpr IntVec2 kBelow[2][3] = {{{-1, 1}, {0, 1}, {0, 2}}, {{0, 1}, {1, 1}, {0, 2}}};
    const int further = factsOf(kind.type).cells - 1;
    if (further == std::ssize(hex::kOffsets[rowParity])) return hex::kOffsets[rowParity];
    return std::span(kBelow[rowParity]).first(further);
}

void BubbleBoss::initSprite() {
    // Spawns only the children still lacking, so a repeated setup adds no extras.
    while (children.count() < getChildBubbleCount()) {
        BubbleSprite& child =
            SpawnManager::getInstance()->spawnBubbleSprite(BubbleType::BossChild, BubbleColor::None, *board);
        children.push_back(&static_cast<BubbleBossChild&>(child));
        children.back()->boss = this;
    }
}

void BubbleBoss::releaseChildren() {
    children.removeAll([](BubbleBossChild* child) {
        // The link is cut after recycle, so owner() still answers while the child is being put
        // away. Afterwards the child no longer points to a boss it has left.
        child->recycle();
        child->boss = nullptr;
    });
}

BubbleWhiteBoss::BubbleWhiteBoss(BubbleType type)
    : size_(factsOf(type).cells), animation_(create<ObjAni>(bossLook(size_).bubble)) {
    addChild(imageNode = create<Node>());
    imageNode->addChild(animation_);
}

void BubbleWhiteBoss::initSprite() {
    BubbleBoss::initSprite();
    animation_->setAnimation(bossLook(size_).idleClip, true);
}

void BubbleWhiteBoss::flyToTarget() {
    scatterFeathers(playLayer(), getWorldPosition());
    // No token is given, so the freed bird leaves the icon whatever has become of the boss.
    standAndFly({.kind = bossLook(size_).freed, .leastSeconds = 0.64f, .swoop = {{1.5f, 1.2f, 1, 0.8f}, 8}});
    playSound(SoundEffect::RescueObtain);  // Twice over, for a bigger bird.
}

BubbleFox::BubbleFox()
    : sprite_(create<Sprite>(foxPicture(BubbleColor::Red))),
      animation_(create<ObjAni>(AniKind::FoxBoss)),
      coinSprite(create<Sprite>(normalPicture(BubbleColor::Red))) {
    addChild(imageNode = sprite_);
    const Vec2 middle = sprite_->getContentSize().center();
    animation_->setPosition(middle);
    sprite_->addChild(animation_);
    // The coin sits a fifth of its height below the middle of the fox's picture, and starts
    // hidden.
    coinSprite->setPosition(middle - Vec2{0, coinSprite->getContentSize().height / 5});
    coinSprite->setVisible(false);
    sprite_->addChild(coinSprite);
}

void BubbleFox::initSprite() {
    BubbleBoss::initSprite();
    ensureColor();
    coinSprite->setScale(Board::bubbleScale);
    updateImage();
    animation_->setAnimation("yingbi2", true);
}

void BubbleFox::changeColor(BubbleColor color) {
    // A shot without colour leaves the fox as it was.
    if (color == BubbleColor::None) return;
    kind.color = color;
    updateImage();
}

void BubbleFox::updateImage() {
    sprite_->setPicture(foxPicture(kind.color));
    coinSprite->setPicture(normalPicture(kind.color));
}

// A red fox struck by blue turns blue, and a second blue shot then marks it as hit. The two
// boosters mark it whatever its colour.
void BubbleFox::onHit(BubbleSprite& bullet, bool) {
    const auto [type, color] = bullet.kind;
    if (color == kind.color || type == BubbleType::BoosterBorm || type == BubbleType::BoosterRainbow) {
        hitMark = true;
    } else {
        changeColor(color);
    }
}

void BubbleFox::flyToTarget() {
    BoardListener& layer = playLayer();
    const Vec2 from = getWorldPosition();
    const Vec2 to = board->targetIconPos;
    // Crossing the full layout width takes 0.6 seconds and half of it 0.3, with no lower limit for
    // short flights.
    const float seconds = from.distanceTo(to) / kLayoutSize.width * 0.6f;
    showEffect(AniKind::FoxBossDeathBase);

    auto* coin = create<ObjAni>(AniKind::FoxBossDeath);
    coin->setAnimation("yingbi", true);
    // countRescue() runs here, as the lambda is made, and only its result waits for the landing.
    // The lambda holds the layer and that function, but nothing of the bubble.
    const auto arrive = [&layer, count = countRescue()] {
        playSound(SoundEffect::BossObtain);
        layer.getFox().onHit();
        count();
        layer.targetOutAction();
    };
    auto* flight =
        act::sequence(act::delay(0.3f), act::together(act::moveTo(seconds, to), act::scaleTo(seconds, 0.25f)),
                      act::call(arrive), act::removeSelf());
    layer.addSpineEffect(*coin, from, flight, 0, true);
}
