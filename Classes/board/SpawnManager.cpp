/*
 * Spawning tries the matching pool first and builds an object only when nothing waits there, then
 * sets it up for its new life. The return methods push the same pointer back, under an index that
 * comes from the object's own type. made_ holds a counted reference to everything built, so the
 * raw pointers in the pools and in fallables_ stay valid while an object is out of the scene. For
 * bubbles and overlays the type in kind must therefore still match the object's class when it is
 * returned.
 */
#include "board/SpawnManager.h"

#include <fmt/format.h>

#include "board/bubbles/Bubbles.h"
#include "board/bubbles/Targets.h"
#include "engine/base/Lasting.h"
#include "shell/CommonTables.h"

using namespace engine;

namespace {

constexpr int kPreloadedLabels = 8;

// Undoes what its last life did to a node.
void refresh(Node& node) {
    // The values that a pooled node may have lost to fades, turns or scaling. Score labels do not
    // pass through here, because they keep a scale of their own.
    node.setRotation(0);
    node.setScale(1);
    node.setOpacity(255);
    node.setVisible(true);
}

}  // namespace

SpawnManager* SpawnManager::getInstance() {
    if (!_instance) _instance = &lasting<SpawnManager>();
    return _instance;
}

// The static type T decides at compile time whether the object joins fallables_. Bubbles and
// fruits do; overlays and labels are only held in made_.
template <class T>
T* SpawnManager::keep(T* made) {
    made_.emplace_back(made);
    if constexpr (std::derived_from<T, Fallable>) fallables_.push_back(made);
    return made;
}

// Tops the label pool up to eight. With three labels waiting, a further call makes five.
void SpawnManager::preloadResources() {
    Picture::loadSheet("bubbles.plist");
    while (pools[kLabelPool].count() < kPreloadedLabels) pools[kLabelPool].push(createScoreLabel(0));
}

BubbleSprite* SpawnManager::createBubbleSprite(BubbleType type) {
    using enum BubbleType;
    switch (type) {
        case Chameleon: return create<BubbleChameleon>();
        case WhiteChick: return create<BubbleWhiteChick>();
        // The three bosses share a class, so the object is told its type, and each type still has
        // its own pool.
        case WhiteBoss3:
        case WhiteBoss4:
        case WhiteBoss7: return create<BubbleWhiteBoss>(type);
        case Fox: return create<BubbleFox>();
        case SpiderWhite: return create<BubbleSpiderWhite>();
        case Rock: return create<BubbleRock>();
        case Rainbow: return create<BubbleRainbow>();
        case Frog: return create<BubbleFrog>();
        case Waterwheel: return create<BubbleWaterwheel>();
        case Missile: return create<BubbleMissile>();
        case Bomb: return create<BubbleBomb>();
        case Mud: return create<BubbleMud>();
        case Bonus: return create<BubbleBonus>();
        case BombSnail: return create<BubbleBombSnail>();
        case MysteryBox: return create<BubbleMysteryBox>();
        case Tornado: return create<BubbleTornado>();
        case Feather: return create<BubbleFeather>();
        case BossChild: return create<BubbleBossChild>();
        case BoosterRainbow: return create<BubbleBoosterRainbow>();
        case AirBubble: return create<BubbleAirBubble>();
        case WhiteBird: return create<BubbleWhiteBird>();
        case BirdEgg: return create<BubbleBirdEgg>();
        case ColorBucket: return create<BubbleColorBucket>();
        case Spike: return create<BubbleSpike>();
        case BoosterBorm: return create<BubbleBoosterBorm>();
        // Overlays and nothing are never spawned as bubbles.
        case None:
        case Simple:
        case Straw:
        case Snail:
        case MuddySlime: return create<BubbleSimple>();
    }
    // Reached only by a value that is none of the enumerators.
    return create<BubbleSimple>();
}

BubbleSprite& SpawnManager::spawnBubbleSprite(BubbleKind kind, Board& board) {
    // The type is replaced in kind itself, so that the bubble is set up as Simple and later goes
    // back to Simple's pool. A Straw kind with a colour becomes a plain bubble of that colour.
    if (kind.type == BubbleType::None || indexOf(kind.type) >= kBubbleTypeCount || isOverlay(kind.type)) {
        kind.type = BubbleType::Simple;
    }
    auto* bubble = take<BubbleSprite>(indexOf(kind.type));
    if (!bubble) bubble = keep(createBubbleSprite(kind.type));
    bubble->initWithKind(kind, board);
    // This follows initWithKind(), so a rotation, scale, opacity or visibility that a kind's
    // initSprite() gives the bubble's own node does not last. Its child nodes keep theirs.
    refresh(*bubble);
    // refresh() reaches the bubble's node alone; this also turns imageNode back.
    bubble->setPivotRotation(0);
    return *bubble;
}

void SpawnManager::returnBubbleSprite(BubbleSprite& bubble) {
    // The overlay goes to its own pool first. initWithKind() does not clear it, so the bubble
    // would otherwise still wear it in its next life.
    bubble.removeOverlap();
    // The cast relies on the Boss trait belonging only to types whose class is a BubbleBoss.
    if (bubble.isBoss()) static_cast<BubbleBoss&>(bubble).releaseChildren();
    pools[indexOf(bubble.kind.type)].push(&bubble);
}

BubbleOverlap* SpawnManager::createBubbleOverlap(BubbleType type) {
    using enum BubbleType;
    switch (type) {
        case Straw: return create<BubbleStraw>();
        case Snail: return create<BubbleSnail>();
        case MuddySlime: return create<BubbleMuddySlime>();
        // spawnBubbleOverlap asks for overlays only.
        case None:
        case Simple:
        case Chameleon:
        case WhiteChick:
        case WhiteBoss3:
        case WhiteBoss4:
        case WhiteBoss7:
        case Fox:
        case SpiderWhite:
        case Rock:
        case Rainbow:
        case Frog:
        case Waterwheel:
        case Missile:
        case Bomb:
        case Mud:
        case Bonus:
        case BombSnail:
        case MysteryBox:
        case Tornado:
        case Feather:
        case BossChild:
        case BoosterRainbow:
        case AirBubble:
        case WhiteBird:
        case BirdEgg:
        case ColorBucket:
        case Spike:
        case BoosterBorm: return create<BubbleMuddySlime>();
    }
    return create<BubbleMuddySlime>();
}

BubbleOverlap* SpawnManager::spawnBubbleOverlap(BubbleKind kind, BubbleSprite& host) {
    if (!isOverlay(kind.type)) return nullptr;
    auto* overlay = take<BubbleOverlap>(indexOf(kind.type));
    if (!overlay) overlay = keep(createBubbleOverlap(kind.type));
    // The host is needed already here, since the idle clip may depend on its colour.
    overlay->initWithKind(kind, host);
    refresh(*overlay);
    return overlay;
}

void SpawnManager::returnBubbleOverlap(BubbleOverlap& overlay) {
    // The other half of the link, the bubble's overlay pointer, is cleared by removeOverlap()
    // before it calls this.
    overlay.host = nullptr;
    pools[indexOf(overlay.kind.type)].push(&overlay);
}

// One pool serves all the colours, because initWithColor() sets the picture anew for each life.
BubbleFruit& SpawnManager::spawnFruit(BubbleColor color, Board& board) {
    auto* fruit = take<BubbleFruit>(kFruitPool);
    if (!fruit) fruit = keep(create<BubbleFruit>());
    fruit->initWithColor(color, board);
    refresh(*fruit);
    return *fruit;
}

BitmapLabel* SpawnManager::createScoreLabel(int score) {
    auto* label = keep(create<BitmapLabel>("fonts/pangci_bai.fnt"));
    label->setString(fmt::to_string(score));
    label->setScale(1.7f);
    return label;
}

BitmapLabel& SpawnManager::spawnScoreLabel(int score, BubbleColor color) {
    auto* label = take<BitmapLabel>(kLabelPool);
    if (label) {
        label->setString(fmt::to_string(score));
        // Only the opacity is put back. refresh() would also set the scale to 1, and lose the 1.7
        // that createScoreLabel() gave.
        label->setOpacity(255);
    } else {
        label = createScoreLabel(score);
    }
    label->setColor(CommonTables::TintColors[indexOf(color)]);
    return *label;
}

// Nothing called from this loop may spawn a new bubble or fruit: keep() would grow fallables_ and
// invalidate the loop's iterators.
void SpawnManager::reclaim(const Board& board) {
    for (Fallable* made : fallables_) {
        // A boss's further cells go with their boss.
        const bool isPartOfBoss = dynamic_cast<BubbleBossChild*>(made);
        // A pooled object still points to its last board, so isDestroyed has to be checked as
        // well. onDestroyByPhysic() is the way out that leaves the player's tasks alone.
        if (!made->isDestroyed && made->board == &board && !isPartOfBoss) made->onDestroyByPhysic();
    }
}

// Leaves out overlays and labels, so that the figure compares with getMade(). With 120 made and 50
// pooled, 70 are in play.
int SpawnManager::getPooledCount() const {
    int count = pools[kFruitPool].count();
    for (int type = 0; type < kBubbleTypeCount; ++type) {
        if (!isOverlay(static_cast<BubbleType>(type))) count += pools[type].count();
    }
    return count;
}
