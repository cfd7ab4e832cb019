#include "dialogs/LayerGiftRewards.h"

#include <fmt/format.h>

#include "shell/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr size_t kMaxGoods = 3;

}  // namespace

bool LayerGiftRewards::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_gift_rewards.csb");
    topGroup().shift(spare::height());
    bindButtons(topGroup(), {[this] { closeWithExitEffect([this] { getRewardGoods(); }); }});
    showGoods();
    playSound(SoundEffect::Notice);
    return true;
}

void LayerGiftRewards::showGoods() {
    for (size_t size = 1; size <= kMaxGoods; ++size) {
        Node& layout = topGroup().require(fmt::format("Node_Goods_size_{}", size));
        layout.setVisible(size == rewards_.size());
        if (!layout.isVisible()) continue;
        for (size_t i = 0; i < size; ++i) showReward(layout.require(fmt::format("Node_good_{}", i + 1)), rewards_[i]);
    }
}

void LayerGiftRewards::getRewardGoods() {
    playSound(SoundEffect::CollectSuccess);
    if (debt_ && !debt_->takeOver()) return;
    for (const Reward reward : rewards_) grantReward(reward, *getParent());
}

engine::Scene* LayerGiftRewards::createScene() {
    // Only the base is set up: no goods and nothing to see.
    struct Bare : LayerGiftRewards {
        Bare() : LayerGiftRewards(GoodsPairs{}) {}
        bool init() override { return LayerBase::init(); }
    };
    return engine::sceneWith(engine::create<Bare>());
}
