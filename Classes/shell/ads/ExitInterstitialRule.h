// Which dialog actions an interstitial may come before, and how often in a day.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

enum class ExitAd {
    // A few a day of each.
    Settings,
    Achievements,
    Harvest,
    ChallengeMap,
    Shop,
    TaskBoard,
    // Every time.
    LuckyWheel,
    Calendar,
    ChallengeBox,
};

namespace ExitInterstitialRule {

// `action` always runs: after the overlay, which goes on `parent`, or at once. An attempt counts against the day's
// limit even when the host has no advertisement ready.
void apply(ExitAd kind, engine::Node& parent, std::function<void()> action);

}  // namespace ExitInterstitialRule
