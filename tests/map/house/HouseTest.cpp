// The bird house and its birds, reached from the world map.
#include "engine/render/Sprite.h"
#include "engine/ui/PageView.h"
#include "map/house/LayerBirdDress.h"
#include "map/house/LayerBirdHouse.h"
#include "shell/player/OwedCoins.h"
#include "shell/save/uiRms.h"
#include "tests/map/MapVisit.h"

using drive::findNode;

namespace {

constexpr int kHouseLevel = 14;
constexpr int kSettleFrames = 120;

// Sets up a player for the bird house on top of MapVisit and finds the way to its screens. The
// player's state is static, so a test may still change uiData after construction, before it enters
// the house.
class HouseVisit : public MapVisit {
public:
    explicit HouseVisit(int feathers, int props = 0, int level = kHouseLevel) : MapVisit(level) {
        uiData::birdFeather = feathers;
        uiData::houseOpenIndex = props;
        // The props already bought are the first ones in order, each marked 1 in houseInfo, while
        // houseOpenIndex holds their count.
        std::fill_n(uiData::houseInfo.begin(), props, 1);
    }

    void enterHouse() {
        enterAndSettle();
        tap("LayerMapV/Node_UI_Top/Button_7");
        driver.waitFor("LayerBirdHouse");
    }

    // Opens the suit screen from the house, then turns one page per tap, so bird 2 takes two taps
    // from page 0.
    void turnToBird(int bird) {
        tap("LayerBirdHouse/Node_UI_Top/Button_3");
        for (int page = 0; page < bird; ++page) tap("LayerBirdDress/Button_3");
    }

    std::string textAt(std::string_view path) const { return drive::textOf(driver.get(path)).value(); }

    // The big bird in the room, and not the ones on the suit screen.
    static bool roomShowsBird(int bird) {
        // The cast gives null for a missing node as well as for one that is no sprite, so false
        // can also mean that no hat was found.
        const auto* hat = dynamic_cast<engine::Sprite*>(findNode("LayerBirdHouse/Node_bird_pos/Hat"));
        return hat &&
               hat->getPicture().uvMin == engine::Picture::find(fmt::format("house_birds/hat_{}.png", bird)).uvMin;
    }
};

TEST(House, APropCostsThirtyFeathersUnlessItIsPaidForAlready) {
    struct Case {
        int feathers, isPaid, feathersLeft, props;
    };
    // 29 feathers buy nothing, 30 leave 0, and a prop already marked as paid opens with 5 and
    // takes none of them.
    for (const Case row : {Case{29, 0, 29, 0}, Case{30, 0, 0, 1}, Case{5, 1, 5, 1}}) {
        // Each row gets a process of its own, so the static player state of one can't reach the
        // next.
        test::inOwnProcess([row] {
            HouseVisit visit(row.feathers);
            uiData::houseInfo[0] = row.isPaid;
            visit.enterHouse();
            visit.tap("Button_buy");
            EXPECT_EQ(findNode("ObjEffectExp") != nullptr, row.props == 0);

            // It is saved whole, long before the prop appears.
            EXPECT_FALSE(findNode("Node_props/prop_1"));
            // Reading the save back overwrites the values in memory, so the checks below see what
            // was stored by then.
            if (row.props > 0) uiRms::readRMS();
            EXPECT_EQ(uiData::birdFeather, row.feathersLeft);
            EXPECT_EQ(uiData::houseOpenIndex, row.props);

            visit.driver.runFrames(kSettleFrames);
            EXPECT_EQ(findNode("Node_props/prop_1") != nullptr, row.props == 1);
            EXPECT_TRUE(findNode(fmt::format("Node_props_black/prop_{}", row.props + 1)));
        });
    }
}

TEST(House, TheGiftIsPaidOnceEvenIfTheGameIsLeftBeforeItShows) {
    HouseVisit visit(30, uiData::kHousePropCount - 1);
    visit.enterHouse();
    uiData::skillsNum[SkillId::Rainbow] = 0;
    visit.tap("Button_buy");
    // The game goes to the background before the gift is collected, and the save must hold the
    // three items already.
    visit.driver.visitBackground(5);
    uiRms::readRMS();
    EXPECT_EQ(uiData::skillsNum[SkillId::Rainbow], 3);

    visit.tap("LayerGiftRewards/Button_0");
    visit.driver.waitUntilGone("LayerGiftRewards");
    EXPECT_EQ(uiData::skillsNum[SkillId::Rainbow], 3);
    EXPECT_EQ(visit.textAt("LoadingBar_gift/AtlasLabel_num"), "20/20");
    EXPECT_FALSE(findNode("Button_buy"));
}

// The purchase that furnishes the house saves the gift with it, which a kill may follow at once, and the gift is paid
// once whenever the game ends. Its sack holds coins, shown as coins are.
TEST(House, TheTwentiethPropSavesItsGift) {
    enum Leave { RightAfterBuying, WhileTheGiftShows, AfterCollecting };
    // Static, as the checks take these by reference and the lambdas do not capture them.
    static constexpr int kCoins = 1000, kSack = 9999, kItems = 3;
    for (const Leave leave : {RightAfterBuying, WhileTheGiftShows, AfterCollecting}) {
        SCOPED_TRACE(leave);
        test::inOwnProcess([leave] {
            HouseVisit visit(30, uiData::kHousePropCount - 1);
            visit.enterHouse();
            uiData::curCoin = kCoins;
            for (const int item : {SkillId::LongLine, SkillId::Rainbow}) uiData::skillsNum[item] = 0;
            visit.tap("Button_buy");
            visit.driver.runFrames(1);
            // Leaves one frame after the purchase, with no visit to the background that could save
            // the gift later.
            if (leave == RightAfterBuying) return;
            const auto sack = drive::textOf(visit.driver.waitFor("LayerGiftRewards/Node_good_3/AtlasLabel_num"));
            EXPECT_EQ(sack, std::to_string(kSack));
            if (leave == WhileTheGiftShows) return visit.driver.visitBackground(5);
            visit.tap("LayerGiftRewards/Button_0");
            visit.driver.waitUntilGone("LayerGiftRewards");
            // Some coins may still be owed just after collecting, so both parts are added: 1000 +
            // 9999 = 10999.
            EXPECT_EQ(uiData::getCoins() + OwedCoins::total(), kCoins + kSack);
            visit.driver.visitBackground(5);
        });
        // A fresh run of the game reads what the process above saved, and must find the same
        // totals whichever way it ended.
        test::runGame([] {
            EXPECT_EQ(uiData::houseOpenIndex, uiData::kHousePropCount);
            EXPECT_EQ(uiData::getCoins(), kCoins + kSack);
            EXPECT_EQ(uiData::skillsNum[SkillId::LongLine], kItems);
            EXPECT_EQ(uiData::skillsNum[SkillId::Rainbow], kItems);
            // The sack is paid out in coins and must not be counted as an item.
            EXPECT_EQ(uiData::skillsNum[GoodType::CoinSack], -1);
        });
        // Saves outlast the process, so they are dropped before the next way of leaving is tried.
        forgetSaves();
    }
}

TEST(House, ABirdIsKeptWhenTheScreenIsLeftWhileItWakes) {
    HouseVisit visit(44);
    visit.enterHouse();
    visit.turnToBird(2);
    visit.tap("Panel_2/Button_lock");
    EXPECT_EQ(uiData::birdID, 0);
    EXPECT_EQ(uiData::birdFeather, 44);

    uiData::birdFeather = 45;
    visit.tap("Panel_2/Button_lock");
    // Leaves without waiting for the bird to wake; choice, ownership and price must be in the save
    // already.
    visit.driver.tap(visit.driver.get("LayerBirdDress/Button_0"));
    uiRms::readRMS();
    EXPECT_EQ(uiData::birdID, 2);
    EXPECT_EQ(uiData::birdInfo[2], 1);
    EXPECT_EQ(uiData::birdFeather, 0);
}

TEST(House, TheRoomTakesUpTheBirdChosenOnTheSuitScreen) {
    HouseVisit visit(45);
    visit.enterHouse();
    EXPECT_TRUE(HouseVisit::roomShowsBird(0));
    visit.turnToBird(2);
    visit.tap("Panel_2/Button_lock");
    visit.driver.waitFor("Panel_2/Sprite_ok");
    visit.tap("LayerBirdDress/Button_0");
    visit.driver.waitUntilGone("LayerBirdDress");
    visit.driver.runFrames(1);
    EXPECT_TRUE(HouseVisit::roomShowsBird(2));
    EXPECT_FALSE(HouseVisit::roomShowsBird(0));
}

TEST(House, ALevelWonFromHereCountsOnItsOwnPageWhicheverWasBrowsed) {
    const int level = uiData::getPageStartLevelID(1) + 3;
    HouseVisit visit(0, 0, level);
    // Stands for the browsed place, which must decide neither the level offered nor the one that
    // counts as won.
    uiData::curMapID = 5;
    visit.enterHouse();
    visit.tap("LayerBirdHouse/Node_UI_Top/Button_2");
    EXPECT_EQ(visit.offeredLevel(), level + 1);
    drive::runJourney(visit.driver, 1);
    EXPECT_EQ(uiData::getLastOpenMapID(), level + 1);
    EXPECT_EQ(uiData::curMapID, level + 1);
    EXPECT_GT(uiData::birdFeather, 0);
}

// A bird is for sale while one is not owned and there are feathers enough for it.
TEST(House, ABirdCanBeBoughtWithFortyFiveFeathersWhileOneIsLeft) {
    struct Case {
        int feathers;
        bool allOwned, canBuy;
    };
    // Enough feathers do not help once every suit is owned, as the rows with 90 and the second 45
    // show.
    for (const auto [feathers, allOwned, canBuy] :
         {Case{44, false, false}, {45, false, true}, {90, true, false}, {45, true, false}}) {
        SCOPED_TRACE(feathers);
        uiData::birdFeather = feathers;
        uiData::birdInfo.fill(0);
        uiData::birdInfo[0] = 1;
        if (allOwned) std::fill_n(uiData::birdInfo.begin(), uiData::kBirdSuitCount, 1);
        EXPECT_EQ(LayerBirdHouse::checkCanBuyBird(), canBuy);
    }
}

// The suit screen's arrows and choosing an owned bird, as operations of their own.
TEST(House, TheSuitsTurnAndChooseByTheirOperations) {
    HouseVisit visit(0);
    uiData::birdInfo[2] = 1;
    visit.enterHouse();
    visit.tap("LayerBirdHouse/Node_UI_Top/Button_3");
    auto& suits = dynamic_cast<LayerBirdDress&>(visit.driver.waitFor("LayerBirdDress"));
    auto& pages = dynamic_cast<engine::PageView&>(*findNode("LayerBirdDress/PageView_birds"));
    suits.BtLogicRight();
    // Called again before a frame has run, the second turn must still count and end on page 2.
    suits.BtLogicRight();
    visit.driver.runFrames(kSettleFrames);
    EXPECT_EQ(pages.getCurrentPage(), 2);
    suits.BtLogicLeft();
    visit.driver.runFrames(kSettleFrames);
    EXPECT_EQ(pages.getCurrentPage(), 1);

    suits.btLogicSelectBird(2);
    EXPECT_EQ(uiData::birdID, 2);
    // Spoils the value in memory, so that only the save can bring back bird 2.
    uiData::birdID = 0;
    uiRms::readRMS();
    EXPECT_EQ(uiData::birdID, 2);
}

}  // namespace
