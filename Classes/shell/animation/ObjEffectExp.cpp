/*
 * Finds the file for a kind, plays it once and takes the effect off its parent at the last frame.
 * ShowExpAni() does the whole set-up, and a caller may then hang a callback on the effect that it
 * returns.
 */
#include "shell/animation/ObjEffectExp.h"

#include "engine/base/Log.h"
#include "engine/timeline/NodeFiles.h"
#include "shell/ui/Screen.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// Rows are searched by kind and not indexed, because the numbers of the kinds have gaps, such as 7
// and 8.
struct Effect {
    EffectKind kind;
    std::string_view file;
};

constexpr Effect kEffects[] = {
    {EffectKind::PrintStar1, "Node_Level_Item_Act_Star_1.csb"},
    {EffectKind::PrintStar2, "Node_Level_Item_Act_Star_2.csb"},
    {EffectKind::PrintStar3, "Node_Level_Item_Act_Star_3.csb"},
    {EffectKind::FlyingStar, "Node_Level_Item_Act_Star_Fly.csb"},
    {EffectKind::StarArrives, "Node_Level_Item_Act_Star_Fly_Effect.csb"},
    {EffectKind::Harvest, "Node_Effect_Harvest.csb"},
    {EffectKind::NoVideo, "res/ui_ad_loading/Node_Ads_Load_Fail.csb"},
    {EffectKind::RanksRefreshed, "Node_Exp_RankRefreshed.csb"},
    {EffectKind::ChallengeBoxLocked, "Node_Exp_challengebox.csb"},
    {EffectKind::MedalOfHonor, "Node_Exp_TextMedalHonor.csb"},
    {EffectKind::NotEnoughFeathers, "Node_Exp_NotEnoughFeather.csb"},
    {EffectKind::PowerShot, "Node_Act_Powershoot.csb"},
    {EffectKind::FewMovesAlarm, "Node_MoveStep_Alarm.csb"},
};

}  // namespace

ObjEffectExp* ObjEffectExp::ShowExpAni(Node& parent, EffectKind kind, float scale, Vec2 position) {
    auto* effect = create<ObjEffectExp>(kind);
    // create() gives null when init() refuses the kind, so callers have to check the result as
    // well.
    if (!effect) return nullptr;
    effect->setScale(scale);
    effect->setPosition(position);
    parent.addChild(effect, kDialogZ);
    return effect;
}

bool ObjEffectExp::init(EffectKind kind) {
    const auto effect = std::ranges::find(kEffects, kind, &Effect::kind);
    if (effect == std::end(kEffects)) {
        log::contentError("there is no effect of kind {}", static_cast<int>(kind));
        return false;
    }
    Node* root = loadNode(effect->file);
    addChild(root);
    uiTools::playTimeLineAni(*root, effect->file, false).setLastFrameCallback([this] { finish(); });
    return true;
}

void ObjEffectExp::setEndAniCallFunc(std::function<void(int, int)> callback, int a, int b) {
    // An empty callback must leave onEnd_ empty. Bound to its arguments it would look like a real
    // one, and finish() would throw on calling it.
    onEnd_ = nullptr;
    if (callback) onEnd_ = std::bind_front(std::move(callback), a, b);
}

void ObjEffectExp::finish() {
    // The callback may remove this effect or its parent, and removeFromParent() below still needs
    // the object.
    keepUntilFrameEnd(this);
    if (const auto onEnd = std::exchange(onEnd_, nullptr)) onEnd();
    removeFromParent();
}
