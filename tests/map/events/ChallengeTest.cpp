/*
 * Drives the challenge map with taps on its pages and arrows, and checks where it opens, which
 * levels can be entered and what its gift boxes pay. openMap sets the number of open crops before
 * it opens the map and keeps the PageView that the page helpers use, so it has to come before
 * them. The gift draws are also checked alone, without a map.
 */
#include "map/events/EventGifts.h"
#include "map/events/LayerChallenge.h"
#include "shell/tables/DataChallenge.h"
#include "tests/dialogs/Purse.h"

using namespace test;

namespace {

class ChallengeMap : public RewardTest {
protected:
    // A page has 12 levels, so page 1 is levels 12 to 23.
    static void winPage(int page) {
        for (int level = page * 12; level < page * 12 + 12; ++level) {
            DataChallenge::setMapStar(level, 3);
            DataChallenge::unlockNextMap(level);
        }
    }

    void openMap(int crops) {
        uiData::curUnlockCropNum = crops;
        pages = &open<LayerChallenge>().require<engine::PageView>("PageView_map");
        runFrames(40);
    }

    // Looks on the current page alone, since names such as Button_box occur on several pages.
    void tapOnPage(std::string_view name) {
        engine::Node& node = pages->getPage(pages->getCurrentPage())->require(name);
        tapAt(node.convertToWorldSpace(node.getContentSize().center()));
        runFrames(5);
    }

    static void tapArrow(bool right) {
        tapAt({right ? 670 : 50, 650});
        runFrames(60);
    }

    engine::PageView* pages = nullptr;
};

TEST_F(ChallengeMap, OpensAtTheLastWinAndTurnsThroughTwentyPagesAtMost) {
    // 18 * 12 is 216, so level 217 lies on page 18. The 25 crops set next are more than the 20
    // pages allowed.
    DataChallenge::setMapStar(18 * 12 + 1, 2);
    openMap(25);
    EXPECT_EQ(pages->getPageCount(), 20);
    EXPECT_EQ(pages->getCurrentPage(), 18);
    tapArrow(true);
    EXPECT_EQ(DataChallenge::curCmapID, 19 * 12);
    EXPECT_FALSE(pages->getParent()->getChildByName("Button_3")->isVisible());
    tapArrow(false);
    EXPECT_EQ(pages->getCurrentPage(), 18);

    tapOnPage("Button_3");
    EXPECT_FALSE(isShown("LayerLevelRequst")) << "it is locked";
    // Button_2 on page 18 is level 216 + 2 = 218, the one after the level won; the label counts
    // from 1 and so shows 219.
    tapOnPage("Button_2");
    EXPECT_EQ(textAt("LayerLevelRequst/AtlasLabel_Lv"), "219");
    EXPECT_EQ(DataChallenge::curCmapID, 218);
}

TEST_F(ChallengeMap, ABoxPaysForItsOwnPageOnceAndHoldsThePlayerMeanwhile) {
    winPage(1);
    openMap(3);
    tapOnPage("Button_box");
    tap("Node_UI_Top/Button_1");
    tapOnPage("Button_0");
    // The box is still opening. Neither the two taps above nor this change of page may alter the
    // gift, which belongs to page 1.
    pages->jumpToPage(2);
    runFrames(90);
    EXPECT_FALSE(isShown("LayerLevelRequst"));
    tap("LayerGiftRewards/Button_0");
    EXPECT_EQ(Purse::saved().coins, 7500);

    tapOnPage("Button_box");
    EXPECT_TRUE(isShown("ObjEffectExp")) << "this page is not complete";
    pages->jumpToPage(1);
    tapOnPage("Button_box");
    EXPECT_EQ(Purse::saved().coins, 7500);
    EXPECT_FALSE(isShown("LayerGiftRewards"));

    uiData::curMapID = 23;
    tap("Node_UI_Top/Button_1");
    EXPECT_EQ(takeDestination(), SceneId::WorldMap);
    EXPECT_FALSE(DataChallenge::isInChallengeMode);
    EXPECT_EQ(uiData::curMapID, 0);
}

TEST_F(ChallengeMap, AGiftSurvivesTheEndOfTheScene) {
    winPage(0);
    openMap(1);
    tapOnPage("Button_box");
    startScene();
    EXPECT_EQ(Purse::saved().coins, 5500);
}

TEST(EventGifts, FollowThePageAndTheLevel) {
    using testing::_, testing::AnyOf, testing::ElementsAre;
    for (int draw = 0; draw < 50; ++draw) {
        // Coins rise by 2000 a page: 5500 on page 0, 7500 on page 1, and 5500 + 19 * 2000 = 43500
        // here. The goods are drawn at random, hence the many rounds.
        const GoodsPairs gift = drawChallengeGift(19);
        EXPECT_THAT(gift, ElementsAre(testing::Ne(gift[2]), 1, _, 1, GoodType::Coins, 43500));
        EXPECT_THAT(drawFestivalGift(4), ElementsAre(AnyOf(0, 1, 2, 3, 4, 6, 7, 8, 9), AnyOf(1, 2)));
        EXPECT_THAT(drawFestivalGift(9), ElementsAre(AnyOf(1, 2, 3, 7, 8), AnyOf(1, 2, 3), AnyOf(0, 4, 6, 9), 1));
    }
    // These two amounts are ten coins a level apart: 434 - 14 = 420 levels, and 1600 + 4200 =
    // 5800.
    EXPECT_THAT(drawFestivalGift(14), ElementsAre(_, _, _, 1, GoodType::Coins, 1600));
    EXPECT_THAT(drawFestivalGift(434), ElementsAre(_, _, _, 1, GoodType::Coins, 5800));
}

TEST_F(ChallengeMap, OperationsKeptOnTheMapShowAPageAndOpenThePowerUpShop) {
    openMap(5);
    auto& map = dynamic_cast<LayerChallenge&>(*drive::findNode("LayerChallenge"));
    engine::Node& arrows = *pages->getParent();
    struct Case {
        int page;
        bool left, right;
    };
    // Five crops open pages 0 to 4, so the left arrow is missing on page 0 and the right one on
    // page 4.
    for (const auto [page, left, right] : {Case{0, false, true}, {2, true, true}, {4, true, false}}) {
        SCOPED_TRACE(page);
        map.modifyLRbt(page);
        EXPECT_EQ(pages->getCurrentPage(), page);
        EXPECT_EQ(arrows.require("Button_2").isVisible(), left);
        EXPECT_EQ(arrows.require("Button_3").isVisible(), right);
    }
    map.ShowLayerBuyPower(2);
    runFrames(30);
    EXPECT_TRUE(isShown("LayerChallenge/LayerMapBuyPower"));
}

}  // namespace
