/*
 * Shows a set of rewards and grants them once the player has pressed the button and the exit
 * effect has run. init turns the goods into rewards_, which both showGoods and getRewardGoods
 * read.
 */
#include "dialogs/LayerGiftRewards.h"

#include <fmt/format.h>

#include "shell/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr size_t kMaxGoods = 3;

}  // namespace

bool LayerGiftRewards::init(const GoodsPairs& goods, std::shared_ptr<OwedReward> debt) {
    if (!LayerBase::init()) return false;
    rewards_ = rewardsIn(goods);
    debt_ = std::move(debt);
    LoadRootFile("Scene_ui_gift_rewards.csb");
    topGroup().shift(spare::height());
    bindButtons(topGroup(), {[this] { closeWithExitEffect([this] { getRewardGoods(); }); }});
    showGoods();
    playSound(SoundEffect::Notice);
    return true;
}

void LayerGiftRewards::showGoods() {
    // The scene has one layout for each count: two rewards show Node_Goods_size_2 and fill
    // Node_good_1 and Node_good_2. Any count outside 1 to 3 leaves all the layouts hidden.
    for (size_t size = 1; size <= kMaxGoods; ++size) {
        Node& layout = topGroup().require(fmt::format("Node_Goods_size_{}", size));
        layout.setVisible(size == rewards_.size());
        if (!layout.isVisible()) continue;
        for (size_t i = 0; i < size; ++i) showReward(layout.require(fmt::format("Node_good_{}", i + 1)), rewards_[i]);
    }
}

void LayerGiftRewards::getRewardGoods() {
    playSound(SoundEffect::CollectSuccess);
    // When a debt came with the goods, nothing is granted here unless takeOver() succeeds.
    if (debt_ && !debt_->takeOver()) return;
    for (const Reward reward : rewards_) grantReward(reward, *getParent(), mapActions());
}

engine::Scene* LayerGiftRewards::createScene() {
    return engine::sceneWith(engine::create<LayerGiftRewards>());
}
