/*
 * Turns a kind and a variant into a file name, loads that file as a child and loops its timeline
 * through ClipPlayer. The table of stems is indexed by the kind, so a new kind needs its stem at
 * the same position.
 */
#include "shell/animation/ObjAni.h"

#include "engine/base/Log.h"
#include "engine/timeline/NodeFiles.h"

using namespace engine;

namespace {

// By AniKind. The gaps have no animation.
// clang-format off
constexpr std::string_view kStems[] = {
    "", "", "Chameleon", "WhiteChick", "WhiteBoss3", "WhiteBoss4", "WhiteBoss7", "FoxBoss", "SpiderWhite", "Rock",
    "Rainbow", "Frog", "WaterWheel", "Missile", "Bomb", "Mud", "PlusMove", "BombSnail", "MysteryBox", "Tornado",
    "Straw", "Snail", "MuddySlime", "Feather", "", "BoosterRainbow", "AirBubble", "WhiteBird", "BirdEgg",
    "ColorBucket", "Spike", "BoosterBorm", "", "SimpleDeath", "FoxBossDeath", "FoxBossDeathBase", "RainbowDeath",
    "WhiteChickDeath", "WhiteBoss3Death", "WhiteBoss4Death", "WhiteBoss7Death", "WhiteBirdDeath", "MissileDeath",
    "MudDeath", "MysteryBoxDeath", "TornadoDeath", "AirBubbleDeath", "BirdEggDeath", "StrawDeath", "SnailDeath",
    "MuddySlimeDeath", "PreviewHit", "ColorBucketDeath", "BubbleHint", "ChameleonDeath", "BombDeath",
    "BoosterRainbowDeath", "AniPaoDog", "AniPaoDogSession", "AniPaoTou", "AniPaoBottom", "AniPaoTouSuper",
    "AniRewardWords", "AniCoin", "AniPoints", "AniFeather", "AniWelldone", "AniAchievement", "AniCombo",
    "AniComboFlyCoin", "AniComboFlyStar", "AniTarget", "AniSkillRocket", "AniFoxPao", "AniFoxBar", "AniFoxBullet",
    "AniBuyStepBt", "AniPowerPaoGold", "AniPowerPaoIce", "AniPowerAdd5Step", "AniPowerLongLine", "AniPowerAdd3Borm",
    "AniPowerSwitch", "AniCombo5Good", "AniCombo6Good", "AniPotLight", "AniEggFly", "AniAddCoin", "AniAddCropName",
    "AniShell", "AniShowTask",
};
// clang-format on
static_assert(std::size(kStems) == static_cast<size_t>(AniKind::ShowTask) + 1);

}  // namespace

// Frog with variant 2 gives "res/items_bubble/Node_Item_Frog_2.csb", while kinds from PaoDog on
// are looked for in effect_anis. The variant goes into the name unchecked.
std::string ObjAni::getFilename(AniKind kind, int variant) {
    const auto index = static_cast<size_t>(kind);
    // A negative kind has become a huge index by now, so the one comparison refuses it too.
    if (index >= std::size(kStems) || kStems[index].empty()) return {};
    const std::string_view folder = kind < AniKind::PaoDog ? "items_bubble" : "effect_anis";
    return fmt::format("res/{}/Node_Item_{}_{}.csb", folder, kStems[index], variant);
}

bool ObjAni::init(AniKind kind, int variant, bool removeSelf) {
    const std::string file = getFilename(kind, variant);
    if (file.empty()) {
        log::contentError("there is no animation of kind {}", static_cast<int>(kind));
        return false;
    }
    kind_ = kind;
    variant_ = variant;
    // Held by a counted reference, so getRoot() stays valid even if the node is taken out of this
    // one.
    root_ = loadNode(file);
    addChild(root_);
    startTimeline(*root_, file);
    // Has to follow startTimeline(), as there is no timeline to listen to before it.
    if (removeSelf) setCompleteListener([this] { removeFromParent(); });
    return true;
}
