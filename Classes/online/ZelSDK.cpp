/*
 * Hands a rewarded video's outcome to the stored callback through postResult.
 */
#include "online/ZelSDK.h"

#include "online/PostResult.h"

void ZelSDK::postRewardAdResult(bool success, RewardVideoId videoId) {
    postResult(rewardAdCallback_, success, videoId);
}
