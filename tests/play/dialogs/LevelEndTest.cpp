/*
 * Plays out the end of a level in the win, lose and pause dialogs: what is paid and recorded,
 * which scores are sent, and where each button leads. A test puts the round's result into static
 * state such as uiData, opens a dialog, taps it, and then reads that state, the host's recorded
 * calls or the next scene. takeDestination closes a round by starting an empty scene, but the
 * static state carries over to the next round.
 */
#include <mutex>

#include "online/LeaderBoard.h"
#include "play/dialogs/LayerLevelLose.h"
#include "play/dialogs/LayerLevelPause.h"
#include "play/dialogs/LayerLevelWin.h"
#include "shell/tables/DataChallenge.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"
#include "shell/time/uiDataTime.h"
#include "tests/play/dialogs/DialogTest.h"
#include "tests/support/Await.h"
#include "tests/support/LoopbackServer.h"

using namespace test;

namespace {

class LevelEnd : public DialogTest {
protected:
    // 1000 coins for clearing and 230 for collecting make the total of 1230. The purse starts at
    // 0, so its later content is what the win paid.
    LevelEnd() {
        uiData::curCoin = 0;
        uiData::winCoinCleared = 1000;
        uiData::winCoinCollect = 230;
        uiData::winCoinAll = 1230;
    }

    void win(int stars) {
        uiData::winStarNum = stars;
        open<LayerLevelWin>();
    }
};

TEST_F(LevelEnd, AWinPaysForTheLevelsBestStarsOnceEvenWhenTheSceneCutsTheCoinsShort) {
    // Three stars are on record and this win brings one. The prizes follow the record, while the
    // star task gains nothing. Of the two doublers one is used up.
    uiData::setMapStar(0, 3);
    uiData::isShowHouse = 1;
    uiData::birdFeather = 0;
    uiData::addSkillCount(SkillId::CoinDoubler, 2);
    win(1);
    runFrames(400);
    EXPECT_EQ(textAt("AtlasLabel_coin_all"), "1230");
    EXPECT_EQ(textAt("AtlasLabel_coin_collect"), "230");

    tap("Button_0");
    // The dialog is already leaving by Button_0, so this tap must neither turn the replay into
    // WonGoOn nor pay again.
    tap("Button_1");
    EXPECT_EQ(takeDestination(), SceneId::WorldMap);
    EXPECT_EQ(uiData::winMapState, MapReturnMode::WonReplay);
    EXPECT_EQ(uiData::getCoins(), 1230 + 4 * 25);
    EXPECT_EQ(uiData::birdFeather, 3);
    for (const int item : {SkillId::CoinDoubler, SkillId::Undo, SkillId::LongLine}) {
        EXPECT_EQ(uiData::skillsNum[item], 1) << item;
    }
    EXPECT_EQ(DataTaskDaily::getTaskCurCount(TaskBoxId::Daily, DailyTaskId::EarnStars), 0);
}

TEST_F(LevelEnd, APrizeThatWasNotEarnedStaysLocked) {
    win(2);
    tap("Button_1");
    takeDestination();
    EXPECT_TRUE(uiData::checkSkillLock(SkillId::LongLine));
}

TEST_F(LevelEnd, ThePlayerCanLeaveAtAnyPointOfTheThreeStarShow) {
    for (int frames = 0; frames < 280; frames += 20) {
        win(3);
        runFrames(frames);
        tap("Button_1");
        EXPECT_EQ(takeDestination(), SceneId::WorldMap) << frames;
    }
}

TEST_F(LevelEnd, AChallengeWinCountsOnlyItsNewStars) {
    DataChallenge::isInChallengeMode = true;
    DataChallenge::curCmapID = 0;
    // One star is on record and the win brings three, so the daily task counts 3 - 1 = 2.
    DataChallenge::setMapStar(0, 1);
    win(3);
    EXPECT_EQ(DataChallenge::getMapStar(0), 3);
    EXPECT_EQ(DataChallenge::getMapStar(1), DataChallenge::kOpen);
    EXPECT_EQ(DataTaskDaily::getTaskCurCount(TaskBoxId::Daily, DailyTaskId::EarnStars), 2);
    tap("Button_1");
    EXPECT_EQ(takeDestination(), SceneId::ChallengeMap);
    EXPECT_EQ(uiData::winMapState, MapReturnMode::None);
}

TEST_F(LevelEnd, TheFestivalMapHearsEachOutcome) {
    DataFestival::isInFestivalMode = true;
    const auto outcomeOf = [](std::string_view button) {
        tap(button);
        EXPECT_EQ(takeDestination(), SceneId::FestivalMap);
        return DataFestival::winMapState;
    };
    open<LayerLevelLose>();
    EXPECT_EQ(outcomeOf("Button_2"), MapReturnMode::LostRetry);
    open<LayerLevelLose>();
    EXPECT_EQ(outcomeOf("Button_1"), MapReturnMode::None);
    win(2);
    EXPECT_EQ(outcomeOf("Button_1"), MapReturnMode::WonGoOn);
    EXPECT_EQ(DataFestival::getMapStar(0), 2);

    open<LayerLevelPause>();
    tap("Button_3");
    runFrames(40);
    EXPECT_EQ(outcomeOf("LayerExitLevel/Button_2"), MapReturnMode::None);
    EXPECT_EQ(uiData::winMapState, MapReturnMode::None);
}

TEST_F(LevelEnd, QuittingShowsAnInterstitialOnlyWhenTheLastIsLongAgo) {
    host.config.interstitials = true;
    // The first quit is due for an ad. The second follows at once, so the running total must still
    // be 1 after both rounds.
    uiDataTime::timeShowQuitLevelFullAd = uiData::quitleveltime + 1;
    for (int quits = 0; quits < 2; ++quits) {
        open<LayerLevelPause>();
        tap("Button_3");
        runFrames(40);
        tap("LayerExitLevel/Button_2");
        while (isShown("LayerAdLoading")) runFrames(1);
        EXPECT_EQ(takeDestination(), SceneId::WorldMap);
        EXPECT_EQ(host.count("showFullAd"), 1);
    }
}

TEST_F(LevelEnd, TheWeeksScoreIsCommittedOnceItReachesTheBest) {
    std::atomic<int> commits = 0;
    const LoopbackServer server([&](const auto&, auto&) { ++commits; });
    zel::LeaderBoard::setURL(server.url());
    DataWContest::setPhase(EventPhase::Running);
    // Both wins bring the same 2460: the first lifts the week's score to it and sends it, the
    // second has nothing new to send.
    uiData::highScore = 2460;
    win(1);
    win(1);
    EXPECT_EQ(DataWContest::weekScore, 2460);
    runPostedUntil([] { return engine::http::pendingCount() == 0; });
    EXPECT_EQ(commits, 1);
}

// Of 1230 coins, 20 a frame.
TEST_F(LevelEnd, BothDialogsCountTheirCoinsOnlyOnceTheyHaveComeIn) {
    // The dialogs come straight from openDialog, because open would run 40 frames first and could
    // miss the time when the count is held at 0.
    const auto countsUp = [](auto& dialog) {
        const auto shown = [&dialog] {
            return std::stoi(drive::textOf(dialog.require("AtlasLabel_coin_all")).value_or("-1"));
        };
        dialog.updateShowData();
        EXPECT_EQ(shown(), 0) << "held while it comes in";
        for (int frames = 0; shown() == 0 && frames < 200; ++frames) runFrames(1);
        // The loop stops at the first value above 0, well short of 1230, so one more call adds a
        // full 20.
        const int before = shown();
        dialog.updateShowData();
        EXPECT_EQ(shown(), before + 20);
    };
    countsUp(*openDialog<LayerLevelWin>(scene()));
    startScene();
    countsUp(*openDialog<LayerLevelLose>(scene()));
}

TEST_F(LevelEnd, TheWinsCommitSendsTheScoreToTheWeeksBoard) {
    std::mutex lock;
    std::string sent;
    const LoopbackServer server([&](const auto& request, auto&) {
        const std::scoped_lock guard(lock);
        sent += request.target;
    });
    zel::LeaderBoard::setURL(server.url());
    LayerLevelWin::commitScore(4321);
    runPostedUntil([] { return engine::http::pendingCount() == 0; });
    const std::scoped_lock guard(lock);
    EXPECT_THAT(sent, testing::HasSubstr("4321"));
}

TEST_F(LevelEnd, TheRatingPromptComesOnTheWinForetoldUntilThePlayerHasRated) {
    uiDataTime::installDays = 1;
    // Each win raises the day's count, so the first round has no prompt and the second has one.
    // The forecast is asked before the win, with the count that the win will make.
    for (const bool due : {false, true}) {
        startScene();
        EXPECT_EQ(LayerLevelWin::checkCanShowRate(uiDataTime::curdayWinCount + 1), due);
        win(1);
        runFrames(80);
        EXPECT_EQ(isShown("LayerRate"), due);
    }
    tap("LayerRate/Button_1");
    EXPECT_EQ(host.count("rate"), 1);
    // Clearing the flag and reading the save back shows that the rating was stored, not just kept
    // in memory.
    uiData::firstRate = false;
    uiRms::readRMS();
    EXPECT_FALSE(LayerLevelWin::checkCanShowRate(10));
}

}  // namespace
