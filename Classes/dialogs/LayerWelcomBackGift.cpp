#include "dialogs/LayerWelcomBackGift.h"

#include <fmt/format.h>

#include "dialogs/LayerDays28.h"
#include "dialogs/Rewards.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/player/uiData.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr Reward kGifts[] = {{SkillId::FreeEntry, uiData::welcomegifts[0]},
                             {GoodType::Coins, uiData::welcomegifts[1]},
                             {SkillId::LongLine, uiData::welcomegifts[2]}};

}  // namespace

bool LayerWelcomBackGift::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_welcomeback.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { collectGifts(); }});
    for (size_t i = 0; i < std::size(kGifts); ++i) {
        showNumber(*rootNode, fmt::format("AtlasLabel_num_{}", i), kGifts[i].count);
    }
    uiTools::uiOpenEffect(*rootNode);
    return true;
}

void LayerWelcomBackGift::collectGifts() {
    for (const Reward gift : kGifts) grantReward(gift, *getParent(), mapActions(), button(0).getWorldPosition());
    // The map offers this gift while the calendar's last day lies long ago. That day becomes yesterday, so that a
    // player who leaves before the calendar is collected is not welcomed back twice; today's gift stays due.
    uiDataTime::last28AllDays = std::max(uiDataTime::last28AllDays, uiTools::today() - 1);
    AniActionOut();
}

// The calendar follows, on the opener.
void LayerWelcomBackGift::AniActionOutEndLogic() {
    LayerDays28::checkIs28DaysAndShow(*getParent(), mapActions());
}

engine::Scene* LayerWelcomBackGift::createScene() {
    return engine::sceneWith(engine::create<LayerWelcomBackGift>());
}
