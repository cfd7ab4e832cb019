/*
 * Offers a fixed pack for a watched video. The outcome handler is registered in init, before the
 * button can request a video, and both the handler and the direct path end in ShowAddCoin. That
 * closes the dialog, grants each reward and then saves.
 */
#include "dialogs/spare/LayerShopBoosters.h"

#include "dialogs/Rewards.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/SceneChange.h"
#include "shell/ui/uiTools.h"

namespace {

// The node file shows the same.
constexpr Reward kPack[] = {{GoodType::Coins, 1200}, {SkillId::Switch, 1}, {SkillId::LongLine, 1}, {SkillId::Bomb, 3}};

}  // namespace

bool LayerShopBoosters::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_BuyBoosters.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { close(); }, [this] { BtBuyItemByVideo(); }});
    RewardVideoLogic();
    playSound(SoundEffect::DialogOpen);
    uiTools::uiOpenEffect(*rootNode);
    return true;
}

void LayerShopBoosters::BtBuyItemByVideo() {
    // With Version at 0 the pack is granted at once, with no video.
    if (uiData::Version == 0) return ShowAddCoin();
    requestVideo(RewardVideoId::BoosterPack);
}

void LayerShopBoosters::RewardVideoLogic() {
    onVideoWatched(RewardVideoId::BoosterPack, [this] { ShowAddCoin(); });
}

void LayerShopBoosters::gotoSceneMap() {
    SceneChange::gotoScene(SceneId::WorldMap);
}

void LayerShopBoosters::ShowAddCoin() {
    close([this] {
        playSound(SoundEffect::CollectSuccess);
        for (const Reward reward : kPack) grantReward(reward, *getParent(), mapActions(), button(1).getWorldPosition());
        // Saves once, after the whole pack has been added, so the written state holds all four
        // rewards.
        uiRms::writeRMS();
    });
}
