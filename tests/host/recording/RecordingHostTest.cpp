/*
 * Checks that RecordingHost notes the calls that HostBridge makes while it lives, and that it ends
 * a reward video on the frame asked for. The ending comes back through ZelSDK::rewardAdCallback_
 * as posted work is run.
 */
#include "host/recording/RecordingHost.h"

#include <gmock/gmock.h>

#include "bridge/ZelSDK.h"
#include "engine/base/Post.h"

namespace {

using Call = RecordingHost::Call;

TEST(RecordingHost, SeesTheBridgesUsualArgumentsButNotWhatItLacks) {
    {
        RecordingHost host;
        host.missing = {"getRemoteConfigInt"};
        HostBridge::trackEvent("Start");
        HostBridge::showBanner();
        EXPECT_FALSE(HostBridge::hasFull());
        // A call listed as missing gives the default and is not noted either.
        EXPECT_EQ(HostBridge::getRemoteConfigInt("harvest_video_button"), 0);
        EXPECT_THAT(host.takeCalls(),
                    testing::ElementsAre(Call{"trackEvent", {"Start", "default,default"}},
                                         Call{"showBanner", {"default", 4}}, Call{"hasFull", {"passlevel"}}));
    }
    // The host went with its block, so the bridge falls back on its defaults.
    EXPECT_FALSE(HostBridge::hasRewardAd());
    EXPECT_EQ(HostBridge::getConfig(HostConfigId::CountryCode), "{}");
}

TEST(RecordingHost, AVideoEndsOnTheFrameItIsToldTo) {
    RecordingHost host;
    host.videoFrames = 3;
    int frame = 0;
    std::vector<int> endings;
    ZelSDK::rewardAdCallback_ = [&](bool success, RewardVideoId id) {
        EXPECT_TRUE(success && id == RewardVideoId::Undo);
        endings.push_back(frame);
    };
    HostBridge::showRewardAd(RewardVideoId::Undo);
    // The callback reads `frame` by reference, so the third run notes 3. The six runs after it
    // show that the video does not end twice.
    for (frame = 1; frame < 10; ++frame) engine::runPosted();
    EXPECT_THAT(endings, testing::ElementsAre(3));
}

}  // namespace
