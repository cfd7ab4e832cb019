// The short-lived pictures of the play screen, and fever.
#include <fmt/format.h>

#include "engine/ui/AtlasLabel.h"
#include "play/EffectLayers.h"
#include "play/GamePlayLayer.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "zelCore/Particle.h"
#include "zelCore/component/animation/Spine.h"

using namespace engine;

// Puts brief pictures on the effect layer and keeps fever's look, sound and pots in step. The
// spine and particle helpers funnel into the scaled addEffect, which places a node now or after a
// delay. Animations then queue their own removal through a completion listener, followed by an
// optional callback. Coins differ: they are booked to the player at once, and their number goes on
// this layer itself.
void GamePlayLayer::addEffect(Node& node, Vec2 position, Action* action, float delay, bool boardScale) {
    addEffect(node, position, boardScale ? Board::bubbleScale : 1, action, delay);
}

void GamePlayLayer::addEffect(Node& node, Vec2 position, float scale, Action* action, float delay) {
    // The references held here keep node and action alive while they wait, since a delayed node is
    // given its parent only when this runs.
    const auto add = [this, node = RefPtr(&node), action = RefPtr(action), position, scale] {
        node->setPosition(position);
        node->setScale(scale);
        effectLayer_->addChild(node, 0);
        node->runAction(action);
    };
    if (delay > 0) {
        effectLayer_->runAfter(delay, add);
    } else {
        add();
    }
}

void GamePlayLayer::addSpineEffect(ObjAni& node, Vec2 position, Action* action, float rotation, bool boardScale) {
    node.setRotation(rotation);
    addEffect(node, position, action, 0, boardScale);
}

void GamePlayLayer::addSpineEffect(Vec2 position, ObjAni& node, std::function<void()> then, float rotation) {
    node.setRotation(rotation);
    addEffect(node, position, nullptr, 0, true);
    removeWhenDone(node, std::move(then));
}

void GamePlayLayer::addSpineEffect(Vec2 position, cc::Spine& node, std::function<void()> then, float rotation) {
    node.setRotation(rotation);
    addEffect(node, position, nullptr, 0, true);
    node.setCompleteListener([this, &node, then = std::move(then)](cc::TrackEntry&) {
        node.setCompleteListener({});
        removeLater(node);
        if (then) defer(then);
    });
}

void GamePlayLayer::removeWhenDone(ObjAni& node, std::function<void()> then) {
    // The node is still inside its own listener at this point, so removal is deferred; removing it
    // at once could destroy the listener while it runs. The follow-up is queued after the removal.
    node.setCompleteListener([this, &node, then = std::move(then)] {
        removeLater(node);
        if (then) defer(then);
    });
}

// At the end of this frame's updates, and so before anything is drawn.
void GamePlayLayer::removeLater(Node& node) {
    defer([node = RefPtr(&node)] { node->removeFromParent(); });
}

void GamePlayLayer::showAnimation(AniKind kind, Vec2 position, std::string_view clip, int variant) {
    auto* node = create<ObjAni>(kind, variant);
    // The clip plays once, unlooped, so that it can end and set off the removal arranged by
    // addSpineEffect.
    if (!clip.empty()) node->setAnimation(clip, false);
    addSpineEffect(position, *node);
}

void GamePlayLayer::showParticles(std::string_view file, Vec2 position, float delay) {
    addEffect(*cc::Particle::createOnce(file), position, nullptr, delay, true);
}

void GamePlayLayer::showLabelEffect(std::string_view word) {
    words_->playSpineWithString(word);
    if (word == "bonestime") ObjEffectExp::ShowExpAni(*effectLayer_, EffectKind::PowerShot, 1, {360, 0});
}

void GamePlayLayer::showCombo(int count) {
    comboBanner_->showComboSpine(count, board_->lastTargetPos);
}

void GamePlayLayer::ShowLabelAddCoinEffect(Vec2 position, int coins) {
    if (coins < 1) return;
    uiData::plusCoin(coins);
    // This tally also feeds getStarProgress, so coins won in the level fill the star bars as well
    // as the purse.
    uiData::winCoinCollect += coins;

    auto* number = create<ObjAni>(AniKind::AddCoin, 0, true);
    number->require<AtlasLabel>("AtlasLabel_num").setString(fmt::to_string(coins));
    // Wholly in sight: clear of the screen's sides, the pots and the top bar.
    number->setPosition({std::clamp(position.x, 56.0f, hex::kFieldWidth - 72),
                         std::clamp(position.y, 120.0f, board_->getTopHeight() - 90)});
    addChild(number);
}

void GamePlayLayer::setFever(FeverMode mode) {
    cannon_.setFever(mode);
    if (mode != FeverMode::Off) {
        const bool isSuper = mode == FeverMode::SuperFever;
        showLabelEffect(isSuper ? "superfever" : "fever");
        feverOverlay_->setOpacity(isSuper ? 170 : 120);
        // The bool serves as an index: 0 is fever's stars, 1 super fever's.
        feverStars_[isSuper]->setVisible(true);
        playSound(SoundEffect::PotClose);
        playSound(isSuper ? SoundEffect::SuperFeverStart : SoundEffect::FeverStart);
    } else {
        feverOverlay_->setOpacity(0);
        for (Node* stars : feverStars_) stars->setVisible(false);
        // Off may be set when no fever is running. Asking the pots for their state keeps the
        // opening sound and the music's return to a fever that really ends.
        if (pots_.isInFever()) {
            playSound(SoundEffect::PotOpen);
            runAfter(0.5f, [this] { playLevelMusic(); });
        }
    }
    // Must stay last, since the check above reads the mode the pots had before this call.
    pots_.setFever(mode);
}
