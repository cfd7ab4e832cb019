#include "dialogs/LayerAchieve.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/ScrollView.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataRewardLevel.h"

using namespace engine;

namespace {

constexpr size_t kMedalCount = uiData::achievementInfo.size();
// In layout points, before the spare height: where the header's plank ends, and how tall a storey of the cabinet is.
constexpr float kHeaderFoot = 1125;
constexpr float kStoreyHeight = 310;

bool isEarned(size_t slot) {
    return uiData::achievementInfo[slot] > 0;
}

std::vector<int> uncollectedCups() {
    std::vector<int> numbers;
    for (int row = 0; row < DataRewardLevel::getRowCount(); ++row) {
        const int number = DataRewardLevel::getLevelNumber(row);
        if (!uiData::checkMapControlComplete(number - 1, MapControlKind::RewardCup)) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

int LayerAchieve::getNextOpenLv() {
    const std::vector<int> cups = uncollectedCups();
    auto cup = cups.begin();
    for (size_t slot = 0; slot < kMedalCount; ++slot) {
        if (!isEarned(slot)) uiData::achievementLvs[slot] = cup == cups.end() ? kNoLevel : *cup++;
    }
    return cups.empty() ? kNoLevel : cups.front();
}

bool LayerAchieve::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_Achieve.csb");
    bindButtons(topGroup(), {[this] { afterInterstitial(ExitAd::Achievements, [this] { close(); }); }});

    topGroup().shift(spare::height());
    auto& shelves = rootNode->require<ScrollView>("ScrollView_a");
    shelves.setContentSize({kLayoutSize.width, kLayoutSize.height + spare::height().y});
    // The list opens at its foot. Lifting the cabinet by the part of a storey that is left over under the header keeps
    // the top row in view whole, on any height of screen.
    const float lift = std::fmod(kHeaderFoot + spare::height().y, kStoreyHeight);
    shelves.require("Node_cabinet").setPositionY(lift);
    const Size cabinet = shelves.getInnerContainer().getContentSize();
    shelves.setInnerSize({cabinet.width, cabinet.height + lift});
    shelves.jumpToBottom();
    for (size_t slot = 0; slot < kMedalCount; ++slot) {
        showMedal(shelves.require<Button>(fmt::format("Button_{}", slot)), slot);
    }
    return true;
}

void LayerAchieve::showMedal(Button& medal, size_t slot) {
    const int levelNumber = uiData::achievementLvs[slot];
    medal.setBright(isEarned(slot));
    if (levelNumber > 0) medal.require<AtlasLabel>("AtlasLabel_lv").setString(fmt::format(".{}", levelNumber));
    bindButton(medal, [this, slot] { menuItemslvCallback(slot); });
}

// Only a medal that is still to be earned says where.
void LayerAchieve::menuItemslvCallback(size_t slot) {
    if (!isEarned(slot)) ShowAlarmText(uiData::achievementLvs[slot]);
}

void LayerAchieve::ShowAlarmText(int levelNumber) {
    Node& notice = *ObjEffectExp::ShowExpAni(*this, EffectKind::MedalOfHonor, 1, kScreenCenter);
    showNumber(notice.require("Sprite_text"), "AtlasLabel_num", levelNumber);
}

engine::Scene* LayerAchieve::createScene() {
    return engine::sceneWith(engine::create<LayerAchieve>());
}
