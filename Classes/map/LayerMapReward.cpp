/*
 * Shows the gifts of one level's cup and pays them as the page closes. Opening it records the
 * gifts as a debt, and closing takes that debt over before paying, so they are paid once. Both the
 * display and the payment read the gifts through the same lookup by level and place.
 */
#include "map/LayerMapReward.h"

#include <fmt/format.h>

#include "engine/ui/AtlasLabel.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataRewardLevel.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr Vec2 kCoinsFrom{kScreenCenter.x, 0};

}  // namespace

bool LayerMapReward::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_reward.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { close([this] { rewardGoodLogic(); }); }});

    showNumber(*rootNode, "AtlasLabel_lv", level_ + 1);
    uiTools::playTimeLineAni(rootNode->require("node_pos").require("ProjectNode_node_normal"),
                             "items_lvreward_page_0/Node_reward_lvid_999.csb", true);
    std::vector<Reward> gifts;
    for (int place = 0; place < Table::kRewardPairs; ++place) {
        showGift(place);
        gifts.push_back(gift(place));
    }
    // The cup is marked as collected already, and the medal's landing saves.
    debt_ = oweInEverySave(gifts, Payout::AddTimeAsItem);
    playSound(SoundEffect::LevelReward);
    return true;
}

bool LayerMapReward::init(int level, int page) {
    level_ = level;
    page_ = page;
    return init();
}

Reward LayerMapReward::gift(int place) const {
    // Levels count from 0 here and from 1 in the table, so level 0 looks up the row of level 1.
    const int row = DataRewardLevel::getDataPos(level_ + 1);
    return {DataRewardLevel::getGiftId(row, place), DataRewardLevel::getGiftNum(row, place)};
}

void LayerMapReward::showGift(int place) {
    const Reward reward = gift(place);
    Node& picture = rootNode->require(fmt::format("ProjectNode_pic_{}", place));
    auto& amount = rootNode->require<AtlasLabel>(fmt::format("AtlasLabel_num_{}", place));
    // A level may fill fewer places than the page has; an unused one hides its picture and its
    // amount.
    picture.setVisible(!reward.isEmpty());
    amount.setVisible(!reward.isEmpty());
    if (reward.isEmpty()) return;
    uiTools::playTimeLineAni(picture, "Node_Pic_skills.csb", reward.good);
    amount.setString(isCoins(reward.good) ? uiData::getDataNumKmake(reward.count) : amountText(reward));
}

void LayerMapReward::rewardGoodLogic() {
    // The debt may have been paid already, and then nothing is added here.
    if (!debt_->takeOver()) return;
    Node& map = *getParent();
    for (int place = 0; place < Table::kRewardPairs; ++place) {
        const Reward reward = gift(place);
        if (isCoins(reward.good)) {
            // Coins are handed to the map, this page's parent, and fly from the middle of the
            // bottom edge; other goods go straight into the stock.
            grantReward({GoodType::Coins, reward.count}, map, mapActions(), kCoinsFrom);
        } else if (!reward.isEmpty()) {
            uiData::addSkillCount(reward.good, reward.count);
        }
    }
}

engine::Scene* LayerMapReward::createScene() {
    return engine::sceneWith(engine::create<LayerMapReward>());
}
