/*
 * Shows in a pop-up how far the festival has come and leads on to its newest level or to the final
 * reward. Opening it puts the game in festival mode and takes one reading of the progress, which
 * the buttons, the label and the bar then share. Closing or claiming leaves festival mode after
 * the exit effect, while playing keeps it on for the level.
 */
#include "map/events/LayerFatherDay.h"

#include <fmt/format.h>

#include "dialogs/Rewards.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "map/events/FestivalVisit.h"
#include "map/events/LayerHoliday.h"
#include "shell/Numbers.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/DataFestival.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kLevelsOnBar = 30;
constexpr int kPlayButton = 1;
constexpr int kClaimButton = 2;
constexpr Reward kCompletionRewards[] = {
    {GoodType::Coins, 5000}, {GoodType::AddTime, 1}, {SkillId::LongLine, 3}, {SkillId::Rainbow, 3}};

}  // namespace

bool LayerFatherDay::init() {
    if (!LayerBase::init()) return false;
    // Entering steps back onto the last level, which would take the reward away from a player who only looks.
    reached_ = DataFestival::curFMaxmapID;
    festival::enter();
    DataFestival::curFMaxmapID = reached_;

    LoadRootFile("Scene_ui_fatherday.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode,
                {[this] { closeWithExitEffect([this] { festival::leave(mapActions()); }); },
                 [this] { gotoSceneLevel(); }, [this] { closeWithExitEffect([this] { getRewardGoods(); }); }});

    // With 12 levels reached, the play button shows 13, the label 12/30 and the bar 40 percent.
    // When complete and already Finished, neither button shows, so the reward is not offered
    // twice.
    const bool isComplete = reached_ >= DataFestival::kLevelCount;
    button(kPlayButton).setVisible(!isComplete);
    button(kClaimButton).setVisible(isComplete && !DataFestival::isInPhase(EventPhase::Finished));
    rootNode->require("Node_complete").setVisible(isComplete);
    showNumber(button(kPlayButton), "AtlasLabel_num", reached_ + 1);
    rootNode->require<AtlasLabel>("AtlasLabel_num").setString(fmt::format("{}/{}", reached_, kLevelsOnBar));
    rootNode->require<LoadingBar>("LoadingBar_num")
        .setPercent(static_cast<float>(wholePercent(reached_, kLevelsOnBar)));

    updateShowData();
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::Notice);
    scheduleUpdate();
    return true;
}

void LayerFatherDay::gotoSceneLevel() {
    LayerHoliday::gotoSceneLevel(reached_);
}

void LayerFatherDay::updateShowData() {
    festival::showTimeLeft(*rootNode);
}

// Runs from the exit effect's callback and still needs the parent, over which the rewards are
// granted. The save comes last, so that it holds the Finished phase and the goods together.
void LayerFatherDay::getRewardGoods() {
    festival::leave();
    DataFestival::setPhase(EventPhase::Finished);
    playSound(SoundEffect::CalendarCollect);
    mapActions().hideFestivalButton();
    for (const Reward reward : kCompletionRewards) grantReward(reward, *getParent(), mapActions());
    uiRms::writeRMS();
}

engine::Scene* LayerFatherDay::createScene() {
    return engine::sceneWith(engine::create<LayerFatherDay>());
}
