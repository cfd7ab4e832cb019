/*
 * Fills a panel with the player's coins, level, stars and item counts, and reads them all again on
 * each update, so a change made while it is open shows at once. Its second button closes the panel
 * and then opens the booster pack in its place.
 */
#include "dialogs/spare/LayerRoleInfo.h"

#include <fmt/format.h>

#include "dialogs/spare/LayerShopBoosters.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataChallenge.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// The node file shows the same.
constexpr int SkillBox[] = {SkillId::FiveBubbles, SkillId::Rainbow,     SkillId::Undo,
                            SkillId::FreeEntry,   SkillId::CoinDoubler, GoodType::AddTime};

}  // namespace

bool LayerRoleInfo::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_role_info.csb");
    rootNode->shift(spare::halfHeight());
    // The pack is opened from the closing callback, so the two dialogs do not overlap.
    bindButtons(*rootNode, {[this] { close(); }, [this] { close([this] { ShowBuyBoosters(); }); }});
    updateShowData();
    playSound(SoundEffect::DialogOpen);
    uiTools::uiOpenEffect(*rootNode);
    scheduleUpdate();
    return true;
}

void LayerRoleInfo::updateShowData() {
    showNumber(*rootNode, "AtlasLabel_coin", uiData::getCoins());
    showNumber(*rootNode, "AtlasLabel_crop_num", uiData::curUnlockCropNum);
    // Map ids count from 0 and the label from 1, so id 0 reads as level 1.
    showNumber(*rootNode, "AtlasLabel_lv", uiData::getLastOpenMapID() + 1);
    showNumber(*rootNode, "AtlasLabel_stars", uiData::getMapAllStars());
    showNumber(*rootNode, "AtlasLabel_lv_golden", DataChallenge::getChallengeOpenMapNum());
    showNumber(*rootNode, "AtlasLabel_stars_golden", DataChallenge::getChallengeMapAllStars());

    // What is still locked has a negative count.
    for (int power = 0; power < PowerUpId::Count; ++power) {
        // Clamped for display only: a stored -1 shows as 0 and stays -1 in the data.
        showNumber(*rootNode, fmt::format("AtlasLabel_power_{}", power), std::max(uiData::powerUpsNum[power], 0));
    }
    // The order of SkillBox is the order of the boxes, its first entry going to Sprite_box_1.
    // Reordering the list would put counts under the wrong pictures.
    for (int box = 1; const int item : SkillBox) {
        showNumber(rootNode->require(fmt::format("Sprite_box_{}", box++)), "AtlasLabel_num",
                   std::max(uiData::skillsNum[item], 0));
    }
}

void LayerRoleInfo::ShowBuyBoosters() {
    // Opens over the parent, not over this panel, which is closing.
    openDialog<LayerShopBoosters>(*getParent(), mapActions());
}
