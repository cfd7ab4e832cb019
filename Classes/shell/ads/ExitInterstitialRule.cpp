/*
 * Decides whether an interstitial comes before a dialog action, by looking up the action's row in
 * a table of live switches and counters. The decision and the action then both go to
 * LayerAdLoading, which runs the action either way.
 */
#include "shell/ads/ExitInterstitialRule.h"

#include "shell/ads/LayerAdLoading.h"
#include "shell/player/uiData.h"
#include "shell/time/uiDataTime.h"

namespace {

struct Rule {
    // A reference, so that apply() sees the switch as it is now and not as it was when the table
    // was built.
    const bool& isOn;
    // Null means no daily limit. Set both pointers or neither: apply() reads dailyLimit whenever
    // shownToday is set.
    int* shownToday = nullptr;
    const int* dailyLimit = nullptr;
};

// In the order of ExitAd.
const Rule kRules[] = {
    {uiData::inter_setting_exit, &uiDataTime::inter_setting_exit_count, &uiData::inter_setting_exit_count_Max},
    {uiData::inter_achievement_exit, &uiDataTime::inter_achievement_exit_count,
     &uiData::inter_achievement_exit_count_Max},
    {uiData::inter_harvest_reward, &uiDataTime::inter_harvest_reward_count, &uiData::inter_harvest_reward_count_Max},
    {uiData::inter_golden_exit, &uiDataTime::inter_golden_exit_count, &uiData::inter_golden_exit_count_Max},
    {uiData::inter_shop_exit, &uiDataTime::inter_shop_exit_count, &uiData::inter_shop_exit_count_Max},
    {uiData::inter_task_exit, &uiDataTime::inter_task_exit_count, &uiData::inter_task_exit_count_Max},
    {uiData::inter_turntable_reward},
    {uiData::inter_daily_reward},
    {uiData::inter_box_reward},
};

}  // namespace

void ExitInterstitialRule::apply(ExitAd kind, engine::Node& parent, std::function<void()> action) {
    const Rule& rule = kRules[static_cast<size_t>(kind)];
    // With a limit of 3, counts 0, 1 and 2 are due and 3 is not.
    const bool isDue = rule.isOn && (!rule.shownToday || *rule.shownToday < *rule.dailyLimit);
    if (isDue && rule.shownToday) ++*rule.shownToday;
    LayerAdLoading::ShowAdLoading(parent, isDue, std::move(action));
}
