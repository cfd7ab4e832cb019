/*
 * Pays out the harvest coins, once or doubled, and restarts the wait for the next harvest. Each
 * way of collecting ends in one method, which does its work as the dialog closes; a plain touch
 * closes without paying. The amount is worked out on opening and kept, so what is paid matches
 * what was shown.
 */
#include "map/harvest/LayerMapHarvest.h"

#include "bridge/HostBridge.h"
#include "dialogs/Rewards.h"
#include "engine/ui/AtlasLabel.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// The two forms of the double collect. The host chooses one.
constexpr int kPlainDoubleButton = 1;
constexpr int kVideoDoubleButton = 2;

}  // namespace

bool LayerMapHarvest::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_harvest.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(midGroup(), {[this] { afterInterstitial(ExitAd::Harvest, [this] { ToCollectSuccess(1); }); },
                             [this] { collectDouble(); }, [this] { collectDouble(); }});
    // Both forms of the double button call the same method, so hiding one changes only the look.
    button(uiData::harvest_video_button ? kPlainDoubleButton : kVideoDoubleButton).setVisible(false);
    // Registered on opening, so the handler is in place before a video can be asked for.
    RewardVideoLogic();
    uiTools::playTimeLineAni(midGroup().require("ProjectNode_light"), "Node_Ani_Light.csb", true);

    amount_ = harvestAmount();
    auto& label = midGroup().require<AtlasLabel>("AtlasLabel_coin");
    label.setString(std::to_string(amount_));
    amountLabel_ = &label;

    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::DialogOpen);
    return true;
}

int LayerMapHarvest::harvestAmount() {
    return uiData::curUnlockCropNum * kCoinsPerCrop + uiData::getCostLevel(uiData::getLastOpenMapID());
}

void LayerMapHarvest::onTouchEnded(const Touch& /*touch*/) {
    // The tutorial waits for the collect, and would be left pointing at nothing.
    if (getParent() && !LayerTeach::on(*getParent())) close();
}

void LayerMapHarvest::collectDouble() {
    // Up to and including the tutorial's harvest step, the double amount is given without a video.
    if (uiData::teachIndex > TeachStep::CollectHarvest) {
        BtBuyDoubleByVideo();
    } else {
        ToCollectSuccess(2);
    }
}

void LayerMapHarvest::BtBuyDoubleByVideo() {
    requestVideo(RewardVideoId::HarvestDouble, "VideoHarvestDouble");
}

void LayerMapHarvest::RewardVideoLogic() {
    onVideoWatched(RewardVideoId::HarvestDouble, [this] { ToCollectSuccess(2); });
}

// The work sits in the close callback, which still needs the parent and the coin label: the grant
// uses the label's place on screen.
void LayerMapHarvest::ToCollectSuccess(int multiplier) {
    close([this, multiplier] {
        DataTaskDaily::alterTaksCount(DailyTaskId::Harvest, 1);
        HostBridge::trackEvent("harvest_now");
        // The wait is halved while boosted time remains, so 600 seconds would become 300.
        uiDataTime::onLineSecond = uiDataTime::kHarvestSeconds / (uiDataTime::onLineAccSecond > 0 ? 2 : 1);

        Node& map = *getParent();
        ObjEffectExp::ShowExpAni(map, EffectKind::Harvest, 1, {});
        grantReward({GoodType::Coins, multiplier * amount_}, map, mapActions(), amountLabel_->getWorldPosition());
        LayerTeach* lesson = LayerTeach::on(map);
        // The lesson moves on only from its harvest step, so a collect at another step does not
        // skip part of it.
        if (lesson && uiData::teachIndex == TeachStep::CollectHarvest) lesson->SkipToNextTeach();
    });
}

engine::Scene* LayerMapHarvest::createScene() {
    return engine::sceneWith(engine::create<LayerMapHarvest>());
}
