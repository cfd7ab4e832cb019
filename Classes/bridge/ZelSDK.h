// Where the host's results arrive: one slot for each kind. Slots are bound and called on the engine thread only, so a
// handler may touch game state. A result whose slot is empty is dropped. Texts are valid only during the call.
#pragma once

#include <functional>

#include "bridge/RewardVideoId.h"

class ZelSDK {
public:
    static inline std::function<void(bool success, RewardVideoId videoId)> rewardAdCallback_;
    static inline std::function<void(int, bool, int)> snsCallback_;
    static inline std::function<void(bool, bool, const char*, const char*)> leaderBoardCallback_;
    static inline std::function<void(int, bool, const char*)> serverCallback_;
    static inline std::function<void(int, bool, const char*)> cacheCallback_;
    static inline std::function<void(int, const char*)> adshowdCallback_;
    static inline std::function<void(int, const char*)> adclickedCallback_;
    static inline std::function<void(int, const char*)> adclosedCallback_;
    static inline std::function<void(const char*, bool)> adloadCallback_;

    // For hosts, from any thread.
    static void postRewardAdResult(bool success, RewardVideoId videoId);
};
