/*
 * Spins the lucky draw wheel and checks that the prize saved is the one under the pointer. The
 * tests read the prize off the wheel, claim it and compare it with the purse in the save, so the
 * wheel must have come to rest before it is read. Around this they try a second spin, failed
 * videos and a claim cut short.
 */
#include <set>

#include "engine/render/Sprite.h"
#include "map/LayerLuckyDraw.h"
#include "shell/RandomSource.h"
#include "tests/dialogs/Purse.h"

using namespace engine;
using namespace test;

namespace {

class Wheel : public RewardTest {
protected:
    // A fixed seed makes the draws repeat from run to run, so the search for all sectors below
    // ends alike.
    Wheel() { RandomSource::setRunSeed(1); }

    static void waitForTheStop() { runFrames(365); }

    // The prize nearest to the pointer, which is at the top.
    static int sectorAtThePointer() {
        return std::ranges::max(std::views::iota(0, 8), {}, [](int k) { return prizeNode(k).getWorldPosition().y; });
    }

    static Node& prizeNode(int sector) { return *drive::findNode(fmt::format("Prize_{}", sector + 1)); }

    // Read off its picture and its label.
    static Reward prizeShown(int sector) {
        // Goods are tried in ascending order until one's picture starts at the same texture
        // corner. If none below Coins matches, the count ends at Coins and the prize is taken for
        // coins.
        const Picture& picture = prizeNode(sector).require<Sprite>("Sprite_skill_pic").getPicture();
        int good = 0;
        while (good < GoodType::Coins && picture.uvMin != Picture::find(pictureOf(good)).uvMin) ++good;
        if (good == GoodType::AddTime) return {good, 1};
        const std::string amount = textAt(fmt::format("Prize_{}/AtlasLabel_num", sector + 1));
        // starts_with gives 1 or 0 as the place to cut at: "/3" loses its slash and gives 3, "500"
        // stays whole.
        return {good, std::stoi(amount.substr(amount.starts_with('/')))};
    }
};

TEST_F(Wheel, PaysThePrizeThatItStopsOnAtBothSpins) {
    std::set<int> sectorsSeen[2];
    // Ends once both spins have met all eight sectors, 8 + 8 = 16, or after 100 visits.
    for (int visit = 0; visit < 100 && sectorsSeen[0].size() + sectorsSeen[1].size() < 16; ++visit) {
        int closings = 0;
        open<LayerLuckyDraw>().setEndAniCallFunc([&] { ++closings; });
        for (const int spin : {0, 1}) {
            Purse::empty();
            tap(spin == 0 ? "Button_0" : "Button_3");
            tap("Button_1");
            waitForTheStop();
            const int sector = sectorAtThePointer();
            const Reward shown = prizeShown(sector);
            EXPECT_TRUE(isShown(fmt::format("ProjectNode_color_{}", sector)));
            tap("Button_2");
            EXPECT_EQ(Purse::saved(), Purse::of({shown})) << "sector " << sector;
            // 0 after the first claim and 1 after the second: the wheel may close only when both
            // spins are used.
            EXPECT_EQ(closings, spin);
            sectorsSeen[spin].insert(sector);
        }
    }
    EXPECT_EQ(sectorsSeen[0].size() + sectorsSeen[1].size(), 16u);
}

TEST_F(Wheel, SpinsAgainNeitherForABadVideoNorOverAnUnclaimedPrize) {
    open<LayerLuckyDraw>();
    tap("Button_1");
    waitForTheStop();
    const Reward shown = prizeShown(sectorAtThePointer());
    LayerHome::onRewardVideoAdResult(true, RewardVideoId::WheelSpin);
    runFrames(5);
    tap("Button_2");
    runFrames(40);

    // The purse is not emptied in between, so a second payment would show in the last check.
    tapForBadVideos("Button_3");
    tap("Button_4");
    EXPECT_FALSE(isShown("LayerLuckyDraw"));
    EXPECT_EQ(Purse::saved(), Purse::of({shown}));
}

TEST_F(Wheel, PaysAClaimThatIsCutShortEvenByItsInterstitial) {
    for (const bool interstitial : {false, true}) {
        SCOPED_TRACE(interstitial);
        host.config.interstitials = interstitial;
        Purse::empty();
        open<LayerLuckyDraw>();
        tap("Button_0");
        waitForTheStop();
        const Reward shown = prizeShown(sectorAtThePointer());
        tap("Button_2");
        EXPECT_EQ(isShown("LayerAdLoading"), interstitial);
        // The new scene cuts the claim short; the prize must be in the save all the same.
        startScene();
        EXPECT_EQ(Purse::saved(), Purse::of({shown}));
    }
}

TEST_F(Wheel, AWatchedVideoSpinsOnceMoreThroughItsNamedStep) {
    auto& wheel = open<LayerLuckyDraw>();
    tap("Button_1");
    waitForTheStop();
    tap("Button_2");
    runFrames(40);
    ASSERT_TRUE(isShown("Node_UI_Down"));

    wheel.ToBuyAnotherOneSuccess();
    EXPECT_FALSE(isShown("Node_UI_Down"));
    waitForTheStop();
    const Reward shown = prizeShown(sectorAtThePointer());
    // Clears the first prize, so that the save shows the second alone.
    Purse::empty();
    tap("Button_2");
    EXPECT_EQ(Purse::saved(), Purse::of({shown}));
    EXPECT_FALSE(isShown("LayerLuckyDraw"));
}

}  // namespace
