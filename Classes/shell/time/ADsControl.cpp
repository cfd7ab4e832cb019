/*
 * Times trips to the background and advertisements with one shared timestamp. Leaving the game
 * sets it, unless an advertisement did so within the last second, and the return compares it with
 * the minimum gap.
 */
#include "shell/time/ADsControl.h"

#include "shell/time/Clock.h"

namespace {

constexpr double kMinimumGapSeconds = 8;
// A trip that starts this soon after an advertisement was asked for is the advertisement's doing.
constexpr double kAdLaunchSeconds = 1;

}  // namespace

ADsControl& ADsControl::getInstance() {
    static ADsControl instance;
    return instance;
}

void ADsControl::setShowAdTime() {
    lastAdTime_ = Clock::now();
    adShowing_ = true;
}

void ADsControl::setCloseAdTime() {
    lastAdTime_ = 0;
    adShowing_ = false;
}

void ADsControl::enterBackgroundSetFlag() {
    const double now = Clock::now();
    if (now - lastAdTime_ < kAdLaunchSeconds) {
        adShowing_ = true;
    } else {
        lastAdTime_ = now;
    }
    wentToBackground_ = true;
}

bool ADsControl::enterForegroundCanShowAd() {
    // A trip of 5 seconds shows nothing, while one of 9 may.
    const bool canShow = wentToBackground_ && !adShowing_ && Clock::now() - lastAdTime_ > kMinimumGapSeconds;
    // Cleared whatever the answer, so an advertisement blocks one return only.
    adShowing_ = wentToBackground_ = false;
    return canShow;
}
