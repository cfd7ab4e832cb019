/*
 * Hands a rewarded video's outcome to postResult, which calls the slot later on the engine thread.
 */
#include "bridge/ZelSDK.h"

#include "bridge/PostResult.h"

void ZelSDK::postRewardAdResult(bool success, RewardVideoId videoId) {
    postResult(rewardAdCallback_, success, videoId);
}
