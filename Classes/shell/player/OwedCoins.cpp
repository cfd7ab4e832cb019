/*
 * Keeps total_ equal to the sum of all unpaid amounts.
 */
#include "shell/player/OwedCoins.h"

#include <utility>

#include "shell/Numbers.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataTaskDaily.h"

OwedCoins::OwedCoins(int amount) : amount_(std::max(amount, 0)) {
    // The first call reads the save, so that happens before anything is counted.
    uiData::Ins();
    total_ += amount_;
    DataTaskDaily::alterTaksCount(DailyTaskId::EarnCoins, amount_);
}

void OwedCoins::pay() {
    const int amount = std::exchange(amount_, 0);
    total_ -= amount;
    uiData::curCoin = saturatedSum(uiData::curCoin, amount);
}
