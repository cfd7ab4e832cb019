/*
 * Plays named clips on one animation node per layer: the two subclasses only choose the clip and
 * the place, and announce shows the node, plays the clip once and hides the node when it
 * completes.
 */
#include "play/EffectLayers.h"

#include <fmt/format.h>

#include "shell/ui/Screen.h"

using namespace engine;

AnnouncerLayer::AnnouncerLayer(AniKind kind) : node_(create<ObjAni>(kind)) {
    // Null only for a kind without an animation; both subclasses pass kinds that have one.
    node_->setVisible(false);  // NOLINT(clang-analyzer-core.CallAndMessage)
    node_->getTimeline().pause();
    addChild(node_);
}

void AnnouncerLayer::announce(std::string_view clip, Vec2 position) {
    node_->setVisible(true);
    node_->setPosition(position);
    node_->setAnimation(clip, false);
    node_->setCompleteListener([node = node_] { node->setVisible(false); });
}

void LabelEffectLayer::playSpineWithString(std::string_view word) {
    announce(word, {kScreenCenter.x, getContentSize().height * 0.6f});
}

void ComboEffectLayer::showComboSpine(int count, Vec2 position) {
    // Ten still plays "combo10"; 11 is the first "combo10plus". An x of 40 becomes 100.
    announce(count > 10 ? "combo10plus" : fmt::format("combo{}", count),
             {std::clamp(position.x, 100.0f, 480.0f), position.y});
}
