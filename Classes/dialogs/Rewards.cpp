/*
 * Turns goods into credits in two ways. grantReward() gives them with their show, so coins and the
 * add-time item are credited by their flights, while owe() and oweInEverySave() wrap the silent
 * credit() in an OwedReward for goods that are granted later. Both ways skip empty rewards.
 */
#include "dialogs/Rewards.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/Numbers.h"
#include "shell/player/uiData.h"
#include "shell/tables/ItemUse.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/Flights.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr std::string_view kAddTimeFile = "Node_Level_Item_acctime.csb";
constexpr Vec2 kAddTimeLanding{620, 200};

// Without the show. `inSave` leaves the player's state as the credit would, but counts nothing for the daily tasks and
// sends no event.
void credit(Reward reward, Payout payout, bool inSave = false) {
    if (reward.isEmpty()) return;
    if (isCoins(reward.good)) {
        if (inSave) {
            uiData::curCoin = saturatedSum(uiData::curCoin, reward.count);
        } else {
            uiData::addCoins(reward.count);
        }
    } else if (reward.good == GoodType::AddTime && payout == Payout::Usual) {
        // With Payout::AddTimeAsItem the condition above fails, and the item is added as a count
        // in the last branch.
        startAddTimeBonus(inSave ? ItemUseReport::None : ItemUseReport::Sent);
    } else {
        uiData::addSkillCount(reward.good, reward.count);
    }
}

}  // namespace

bool isCoins(int good) {
    return good == GoodType::Coins || good == GoodType::CoinSack;
}

std::vector<Reward> rewardsIn(const GoodsPairs& goods) {
    std::vector<Reward> rewards;
    // Written as i + 1 < size() because size() - 1 would wrap round for an empty list. Three
    // elements give one reward.
    for (size_t i = 0; i + 1 < goods.size(); i += 2) rewards.push_back({goods[i], goods[i + 1]});
    return rewards;
}

std::string pictureOf(int good) {
    return fmt::format("res/ui_skill/pic_skill_{}.png", good);
}

std::string amountText(Reward reward) {
    return fmt::format("{}{}", isCoins(reward.good) ? "" : "/", reward.count);
}

void showReward(Node& slot, Reward reward) {
    slot.setVisible(!reward.isEmpty());
    // A hidden slot keeps its old picture and number.
    if (reward.isEmpty()) return;
    slot.require<Sprite>("Sprite_skill_pic").setPicture(pictureOf(reward.good));
    slot.require<AtlasLabel>("AtlasLabel_num").setString(amountText(reward));
}

void grantReward(Reward reward, Node& screen, MapActions& map, Vec2 coinsFrom) {
    if (reward.isEmpty()) return;
    if (isCoins(reward.good)) {
        // Nothing is credited on this line itself; the flight is given the amount.
        uiTools::AddCoinFlyEffect(reward.count, screen, map.coinCounter(), coinsFrom, coinCorner());
    } else if (reward.good == GoodType::AddTime) {
        // The map gets the first chance to fly the item. Only if it returns false does the item
        // fly over the given screen.
        if (!map.landAddTime()) flyAddTime(screen, addTimeLanding());
    } else {
        uiData::addSkillCount(reward.good, reward.count);
    }
}

std::shared_ptr<OwedReward> owe(std::vector<Reward> rewards, std::function<void()> markTaken) {
    return std::make_shared<OwedReward>([rewards = std::move(rewards), markTaken = std::move(markTaken)] {
        for (const Reward reward : rewards) credit(reward, Payout::Usual);
        if (markTaken) markTaken();
    });
}

std::shared_ptr<OwedReward> oweInEverySave(std::vector<Reward> rewards, Payout payout) {
    using T = uiDataTime;
    // One function serves both the real payment and the copy in a save, so the two cannot drift
    // apart in what they grant.
    const auto creditAll = [rewards, payout](bool inSave) {
        for (const Reward reward : rewards) credit(reward, payout, inSave);
    };
    // The spans list the state that the credit can change: coins, item counts and the two harvest
    // timers. If credit() comes to change another field, that field belongs here too.
    return std::make_shared<OwedReward>(
        [creditAll] { creditAll(false); },
        std::initializer_list<std::span<int>>{std::span(&uiData::curCoin, 1), uiData::skillsNum, uiData::powerUpsNum,
                                              std::span(&T::onLineSecond, 1), std::span(&T::onLineAccSecond, 1)},
        [creditAll] { creditAll(true); });
}

void startAddTimeBonus(ItemUseReport report) {
    if (report == ItemUseReport::Sent) reportItemUse("use_acc_time");
    uiDataTime::onLineSecond = 0;
    uiDataTime::onLineAccSecond = uiDataTime::kAddTimeSeconds;
}

Vec2 addTimeLanding() {
    return kAddTimeLanding + spare::height();
}

void flyAddTime(Node& parent, Vec2 to, Node* target, ItemUseReport report) {
    Node* clock = loadNode(kAddTimeFile);
    clock->setPosition(kScreenCenter);
    uiTools::playTimeLineAni(*clock, kAddTimeFile, true);
    parent.addChild(clock, kDialogZ);
    // The bonus starts after 0.2 + 0.4 + 0.7 = 1.3 seconds, when the clock arrives. Removal comes
    // last, since the sequence runs on the clock itself.
    clock->runAction(act::sequence(act::scaleTo(0.2f, 1.5f), act::delay(0.4f), act::moveTo(0.7f, to),
                                   payOwed([report] { startAddTimeBonus(report); }), jumpOnLanding(target),
                                   act::removeSelf()));
}
