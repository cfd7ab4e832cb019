/*
 * Picks a prize from the player's final rank, shows it, and grants it from the third button.
 * Closing with the first button leaves the contest's phase alone; claim() grants both goods and
 * then sets the phase to Finished.
 */
#include "dialogs/LayerWeeklyReward.h"

#include "engine/ui/AtlasLabel.h"
#include "online/LayerTopInfo.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/DataWContest.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

struct Prize {
    // Inclusive: the prize covers ranks up to this one.
    int lastRank;
    int coins;
    int rainbows;
};
// Must stay sorted by lastRank for the binary search in init(). The INT_MAX entry catches the
// remaining ranks, so the search result can be dereferenced.
constexpr Prize kPrizes[] = {{10, 36000, 3}, {kLastShownRank, 12000, 1}, {INT_MAX, 3000, 1}};

}  // namespace

bool LayerWeeklyReward::init() {
    if (!LayerBase::init()) return false;
    const int rank = uiData::theRst;
    // Finds the first entry whose lastRank is not below the rank: rank 10 still gets 36000 coins,
    // rank 11 does not.
    const Prize prize = *std::ranges::lower_bound(kPrizes, rank, {}, &Prize::lastRank);
    coins_ = {GoodType::Coins, prize.coins};
    rainbows_ = {SkillId::Rainbow, prize.rainbows};

    LoadRootFile("Scene_ui_weeklycontest_reward.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode,
                {[this] { close(); }, [this] { ShowLayerWeeklyInfo(); }, [this] { close([this] { claim(); }); }});

    rootNode->require<AtlasLabel>("AtlasLabel_rst").setString(rank > kLastShownRank ? "..." : std::to_string(rank));
    rootNode->require<AtlasLabel>("AtlasLabel_coin").setString(amountText(coins_));
    rootNode->require<AtlasLabel>("AtlasLabel_skill_num").setString(amountText(rainbows_));
    uiTools::playTimeLineAni(rootNode->require("ProjectNode_skill"), "Node_Pic_skills.csb", rainbows_.good);
    return true;
}

void LayerWeeklyReward::ShowLayerWeeklyInfo() {
    openDialog<LayerTopInfo>(*this);
}

void LayerWeeklyReward::claim() {
    playSound(SoundEffect::CollectSuccess);
    // Granted on the parent, because the coins are still flying after this dialog has closed.
    grantReward(coins_, *getParent(), mapActions());
    grantReward(rainbows_, *getParent(), mapActions());
    DataWContest::mapBtWeeklyShowState = 0;
    DataWContest::setPhase(EventPhase::Finished);
}

engine::Scene* LayerWeeklyReward::createScene() {
    return engine::sceneWith(engine::create<LayerWeeklyReward>());
}
