/*
 * Plays the 28-day login calendar as a player would, with a set clock, taps and counted frames,
 * and compares what it shows and pays with the DataDaily table. The fixture's two helpers mark the
 * stages of one showing: the dog arrives with its invitation, then the box is opened and the gift
 * can be claimed. What was paid is read back through Purse, so a gift counts once it has reached
 * the save.
 */
#include "dialogs/LayerDays28.h"
#include "dialogs/LayerWelcomBackGift.h"
#include "shell/tables/DataDaily.h"
#include "tests/dialogs/Purse.h"

using namespace test;

namespace {

class Calendar : public RewardTest {
protected:
    // Gives up after 600 frames, so a calendar that never shows the invitation fails the checks
    // that follow instead of hanging the run.
    static void waitForTheDog() {
        for (int frames = 0; frames < 600 && !isShown("Invitation"); ++frames) runFrames(1);
    }

    static void openTheBox() {
        tap("LayerDays28/Button_0");
        runFrames(40);
    }
};

TEST_F(Calendar, PaysOneGiftADayAndStartsOverAfterFourWeeks) {
    EXPECT_FALSE(LayerDays28::checkIs28DaysAndShow(scene()));
    for (int login = 0; login < 29; ++login) {
        SCOPED_TRACE(login);
        const int day = login % 28 + 1;
        const Reward gift{DataDaily::getGiftId(day - 1, 0), DataDaily::getGiftNum(day - 1, 0)};
        // The 29 logins fall on 3 to 31 March, one per day, so the date needs no month rollover.
        setClock(fmt::format("2026-03-{:02}T09:00:00", 3 + login));
        Purse::empty();

        ASSERT_TRUE(LayerDays28::checkIs28DaysAndShow(scene()));
        waitForTheDog();
        EXPECT_EQ(textAt("Node_num/AtlasLabel_num"), std::to_string(day));
        EXPECT_EQ(textAt("AtlasLabel_week"), std::to_string((day + 6) / 7));
        // The integer division comes first, so the strip moves by whole weeks: day 7 gives 6 / 7 *
        // -700 = 0 and day 8 gives -700.
        EXPECT_EQ(drive::findNode("Node_days28")->getPosition().x, (day - 1) / 7 * -700);
        EXPECT_TRUE(isShown(day == 28 ? "Node_gift_28" : day % 7 == 0 ? "Node_gift_7" : "Node_gift_1"));

        openTheBox();
        EXPECT_EQ(textAt("Node_coin/AtlasLabel_num"), amountText(gift));
        tap("LayerDays28/Button_1");
        EXPECT_EQ(Purse::saved(), Purse::of({gift}));
        EXPECT_FALSE(LayerDays28::checkIs28DaysAndShow(scene()));
    }
}

// All the while the strip rolls to this week the day's present stands on the lawn, and the dog's takes its place.
TEST_F(Calendar, TheLawnShowsTheDaysPresentFromTheStart) {
    setClock("2026-09-01T09:00:00");
    for (const auto& [day, wrapping] : {std::pair{1, 1}, {7, 7}, {22, 1}, {28, 28}}) {
        SCOPED_TRACE(day);
        // Holds the days already taken, so day - 1 makes the calendar open on day.
        uiDataTime::loginDays28 = day - 1;
        ASSERT_TRUE(LayerDays28::checkIs28DaysAndShow(scene()));
        for (int frames = 0; frames < 600 && !isShown("Invitation"); ++frames) {
            const bool waiting = isShown("LayerDays28/Node_today");
            // Exactly one of the two presents may be visible in each frame, with neither a gap nor
            // an overlap at the handover.
            ASSERT_NE(waiting, isShown("LayerDays28/ProjectNode_dogbox")) << frames;
            const std::string present = waiting ? "Node_today" : "ProjectNode_dogbox";
            ASSERT_TRUE(isShown(fmt::format("{}/Node_gift_{}", present, wrapping))) << frames;
            ASSERT_EQ(textAt(present + "/Node_num/AtlasLabel_num"), std::to_string(day)) << frames;
            runFrames(1);
        }
        EXPECT_TRUE(isShown("Invitation"));
        drive::findNode("LayerDays28")->removeFromParent();
    }
}

TEST_F(Calendar, FollowsTheWelcomeBackGiftAndGoesOnWhereItLeftOff) {
    uiDataTime::loginDays28 = 6;
    setClock("2026-09-01T09:00:00");
    host.config.interstitials = true;
    open<LayerWelcomBackGift>();
    tap("Button_0");
    tap("Button_0");
    waitForTheDog();
    EXPECT_FALSE(isShown("LayerWelcomBackGift"));
    openTheBox();
    tap("LayerDays28/Button_1");
    runFrames(200);
    EXPECT_EQ(host.count("showFullAd"), 1);
    // Both dialogs pay into one purse: the last entry is the calendar's seventh day, at table
    // index 6, and the others are the welcome-back gift.
    EXPECT_EQ(Purse::saved(), Purse::of({{SkillId::FreeEntry, 3},
                                         {GoodType::Coins, 1000},
                                         {SkillId::LongLine, 1},
                                         {DataDaily::getGiftId(6, 0), DataDaily::getGiftNum(6, 0)}}));
    EXPECT_EQ(uiDataTime::loginDays28, 7);
}

}  // namespace
