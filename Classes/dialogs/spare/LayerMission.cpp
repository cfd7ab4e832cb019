/*
 * Two dialogs that read the mission named by DataTask::curTaskID. The board shows its progress,
 * rewards and clock, and the gift shows the same rewards and grants them once it has shrunk away.
 * Both refuse to open without a valid mission, and only the gift moves on to another one.
 */
#include "dialogs/spare/LayerMission.h"

#include <fmt/format.h>

#include "dialogs/Rewards.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "shell/Numbers.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataTask.h"
#include "shell/time/Dates.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

bool hasMission() {
    // The id picks the node file and the table rows below, so both ends of the range are checked
    // before anything is loaded.
    return DataTask::curTaskID >= 0 && DataTask::curTaskID < MissionId::Count;
}

Reward missionReward(int pair) {
    return {DataTask::getTaskAwardGoodType(DataTask::curTaskID, pair),
            DataTask::getTaskAwardGoodNum(DataTask::curTaskID, pair)};
}

}  // namespace

bool LayerMission::init() {
    if (!hasMission() || !LayerBase::init()) return false;
    LoadRootFile(fmt::format("Scene_ui_mission_{}.csb", DataTask::curTaskID));
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { closeWithExitEffect(); }});

    const int count = DataTask::getTaskCurCount(DataTask::curTaskID);
    const int target = DataTask::getTaskMaxCount(DataTask::curTaskID);
    rootNode->require<AtlasLabel>("AtlasLabel_num").setString(fmt::format("{}/{}", count, target));
    rootNode->require<LoadingBar>("LoadingBar_num").setPercent(static_cast<float>(wholePercent(count, target)));
    // Pairs count from 0 in the table but from 1 in the node names, so pair 0 fills Sprite_good_1.
    for (int pair = 0; pair < Table::kRewardPairs; ++pair) {
        Node& slot = rootNode->require(fmt::format("Sprite_good_{}", pair + 1));
        showReward(slot, missionReward(pair));
        showNumber(slot, "AtlasLabel_num", missionReward(pair).count);
    }

    updateShowData();
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::Notice);
    scheduleUpdate();
    return true;
}

void LayerMission::updateShowData() {
    // Only the clock is refreshed on each update; the count, the bar and the rewards stay as init
    // found them.
    rootNode->require<AtlasLabel>("AtlasLabel_time").setString(clockText(DataTask::taskOnLineSecond));
}

bool LayerMissionReward::init() {
    if (!hasMission() || !LayerBase::init()) return false;
    LoadRootFile("Scene_ui_mission_gift.csb");
    topGroup().shift(spare::height());
    // The rewards are granted in the closing callback and not on the tap, and getRewardGoods still
    // needs the parent there.
    bindButtons(topGroup(), {[this] { closeWithExitEffect([this] { getRewardGoods(); }); }});
    for (int pair = 0; pair < Table::kRewardPairs; ++pair) {
        showReward(topGroup().require(fmt::format("Node_good_{}", pair + 1)), missionReward(pair));
    }
    playSound(SoundEffect::Notice);
    return true;
}

void LayerMissionReward::getRewardGoods() {
    // missionReward looks the reward up through curTaskID, so every pair has to be granted before
    // the reset below changes the mission.
    for (int pair = 0; pair < Table::kRewardPairs; ++pair) grantReward(missionReward(pair), *getParent(), mapActions());
    DataTask::ResetTaskID(0, 1);
}

engine::Scene* LayerMission::createScene() {
    return engine::sceneWith(engine::create<LayerMission>());
}

engine::Scene* LayerMissionReward::createScene() {
    return engine::sceneWith(engine::create<LayerMissionReward>());
}
