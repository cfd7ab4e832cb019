/*
 * Draws the contents of reward boxes as flat lists of item and amount pairs. The challenge gift
 * has two different goods plus coins, while the festival gift depends on which box the level
 * belongs to. Nothing is remembered between calls, so a caller must keep the returned list to show
 * and pay the same gift.
 */
#include "map/events/EventGifts.h"

#include <span>

#include "shell/Tools.h"
#include "shell/time/DataFestival.h"

namespace {

constexpr int kAnyGood[] = {SkillId::FiveBubbles, SkillId::Switch,      SkillId::LongLine,
                            SkillId::Rainbow,     SkillId::Bomb,        SkillId::Undo,
                            SkillId::FreeEntry,   SkillId::CoinDoubler, GoodType::AddTime};
constexpr int kCommonGoods[] = {SkillId::LongLine, SkillId::Rainbow, SkillId::Switch, SkillId::FreeEntry,
                                SkillId::CoinDoubler};
constexpr int kRareGoods[] = {SkillId::FiveBubbles, SkillId::Undo, GoodType::AddTime, SkillId::Bomb};

constexpr int kChallengeCoins = 5500;
constexpr int kChallengeCoinsPerPage = 2000;

enum BoxSize { Small, Middling, Large, BoxSizeCount };
constexpr int kLevelsPerBox = 5;
constexpr int kFestivalCoins = 1500;
constexpr int kFestivalCoinsPerBox = 50;
constexpr int kGrandPrizeCoins = 90000;

int drawFrom(std::span<const int> goods) {
    return goods[Tools::getRandomInt(static_cast<int>(goods.size()))];
}

int upTo(int most) {
    return Tools::getRandomInt(most) + 1;
}

}  // namespace

GoodsPairs drawChallengeGift(int page) {
    const int first = drawFrom(kAnyGood);
    // Draws again until the two goods differ, which ends because kAnyGood holds more than one
    // value.
    int second = first;
    while (second == first) second = drawFrom(kAnyGood);
    return {first, 1, second, 1, GoodType::Coins, kChallengeCoins + kChallengeCoinsPerPage * page};
}

GoodsPairs drawFestivalGift(int level) {
    // Levels count from zero: level 4 gives box 0 (small), level 9 box 1 (middling), and level 14
    // box 2 (large) with 1500 + 50 * 2 = 1600 coins.
    const int box = std::max((level + 1) / kLevelsPerBox - 1, 0);
    if (box % BoxSizeCount == Small) return {drawFrom(kAnyGood), upTo(2)};

    // The two lists share no item, so the pair cannot repeat one.
    GoodsPairs gift{drawFrom(kCommonGoods), upTo(3), drawFrom(kRareGoods), 1};
    if (box % BoxSizeCount == Large) {
        gift.push_back(GoodType::Coins);
        gift.push_back(isLastFestivalGift(level) ? kGrandPrizeCoins : kFestivalCoins + kFestivalCoinsPerBox * box);
    }
    return gift;
}

bool isLastFestivalGift(int level) {
    return level >= DataFestival::kLevelCount - 1;
}
