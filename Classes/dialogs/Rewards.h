// Showing and granting goods: what every dialog that hands something out has in common.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "shell/player/Goods.h"
#include "shell/ui/Flights.h"
#include "shell/ui/MapActions.h"
#include "shell/ui/Screen.h"

struct Reward {
    int good = -1;  // a GoodType
    int count = 0;

    // Tables fill their unused places with these.
    bool isEmpty() const { return good < 0 || count < 1; }
};

// A GoodType and its count, then the next, and so on.
using GoodsPairs = std::vector<int>;

// An odd last element is dropped. Empty rewards keep their places.
std::vector<Reward> rewardsIn(const GoodsPairs& goods);

// Coins, or a sack of them.
bool isCoins(int good);
std::string pictureOf(int good);
// For the "count" digit atlas: "500" for coins, and "/3", which reads as times three, for anything else.
std::string amountText(Reward reward);
// Fills "Sprite_skill_pic" and "AtlasLabel_num" below `slot`, as in the kit's `reward`. An empty reward hides it.
void showReward(engine::Node& slot, Reward reward);

// Items are credited at once. Coins and the add-time item fly across `screen`, which should outlive the dialog, and are
// credited even if it goes first. The map's coin counter jumps as the coins land, and the add-time item flies as the
// map has it fly.
void grantReward(Reward reward, engine::Node& screen, MapActions& map, engine::Vec2 coinsFrom = kScreenCenter);

// For rewards that are marked as taken some time before they are granted: credits them, without any show, if the game
// is left in between. Whoever grants them takes the debt over first. `markTaken`, when given, runs with that credit:
// for an opener that marks the gift as taken only once it is shown, so that a save holds both or neither.
std::shared_ptr<OwedReward> owe(std::vector<Reward> rewards, std::function<void()> markTaken = {});
// How a gift is paid: as everywhere, or as the level-reward page pays it, with the add-time item as an item count.
enum class Payout { Usual, AddTimeAsItem };
// The same, and every save holds them until then: for rewards that a save marks as taken before they are shown.
std::shared_ptr<OwedReward> oweInEverySave(std::vector<Reward> rewards, Payout payout = Payout::Usual);

// Whether the use of an item goes to analytics.
enum class ItemUseReport { Sent, None };
// Ripens the harvest at once, and starts a day of quicker ones.
void startAddTimeBonus(ItemUseReport report = ItemUseReport::Sent);
// Where the add-time item lands on a screen without a harvest button.
engine::Vec2 addTimeLanding();
// Flies the add-time item from the middle of the screen to `to`, where it starts the bonus. `target`, which may be
// null, jumps as it lands.
void flyAddTime(engine::Node& parent, engine::Vec2 to, engine::Node* target = nullptr,
                ItemUseReport report = ItemUseReport::Sent);
