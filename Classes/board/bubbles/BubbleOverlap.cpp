/*
 * Sets up overlays on their hosts and breaks them, which shows an effect and then sends them back
 * to the pool.
 */
#include "board/bubbles/BubbleOverlap.h"

#include <fmt/format.h>

#include "board/Board.h"
#include "board/bubbles/BubblePictures.h"
#include "shell/sound/SoundManager.h"

BubbleOverlap::BubbleOverlap(AniKind look) : animation(engine::create<ObjAni>(look)) {
    addChild(animation);
}

void BubbleOverlap::initWithKind(BubbleKind newKind, BubbleSprite& newHost) {
    kind = newKind;
    host = &newHost;
    initSprite();
}

void BubbleOverlap::initSprite() {
    animation->setAnimation(idleClip(), true);
}

void BubbleOverlap::breakWith(AniKind effect, std::string_view clip) {
    // Shown before onDetach(), which pools the overlay and leaves host null.
    host->board->playLayer->showAnimation(effect, getWorldPosition(), clip);
    onDetach();
}

void BubbleStraw::explode() {
    // Marked first, while host is still set.
    host->hitMark = true;
    distoryStraw();
}

void BubbleStraw::distoryStraw() {
    playSound(SoundEffect::Straw);
    breakWith(AniKind::StrawDeath, "tongA");
}

std::string BubbleMuddySlime::clipStem() const {
    // On a colourless host the stem is "sheng_lv".
    const BubbleColor color = host->kind.color;
    return fmt::format("sheng_{}", colorStem(color == BubbleColor::None ? BubbleColor::Green : color));
}
