// A level from its first aim to its dialog: the cannon, the win and the loss in every mode, and the tutorial's part.
#include "engine/input/InputDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "play/dialogs/LayerLevelWin.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/ads/RewardVideoPoll.h"
#include "shell/time/uiDataTime.h"
#include "tests/board/LevelTest.h"

namespace test {
namespace {

using namespace testing;
using engine::Vec2;

using LevelPlay = LevelTest;

TEST_F(LevelPlay, TheDecksHoldABubbleForEveryMoveAndFeedTheCannonInOrder) {
    start({.board = "r g b y", .shots = "r g b y", .moves = 4});
    for (const char* expected : {"r", "g", "b", "y"}) {
        EXPECT_EQ(wordFor(layer().getCannonBubble()->kind), expected);
        // The cannon and the spare hold the next two moves and the decks the rest: from 4 moves on
        // the decks count 2, then 1, 0 and 0. With 1 move left there is no spare.
        EXPECT_EQ(layer().getSpareBubble() != nullptr, level().remainMove >= 2);
        EXPECT_EQ(layer().getDecks().count(), std::max(level().remainMove - 2, 0));
        shoot(0);
    }
    EXPECT_EQ(textAt("AtlasLabel_move_step"), "0");
}

TEST_F(LevelPlay, OnlyAValidAimFires) {
    start({.board = "r g b y", .moves = 1});
    // 79 straight above the cannon, at about 18 degrees over the horizontal, and 20 below it: none
    // of these is an aim, so the turn stays Ready.
    for (const Vec2 offset : {Vec2{0, 79}, {300, 100}, {0, -20}}) {
        tapAt(layer().getCannonPos() + offset);
        EXPECT_EQ(GameState::_state, TurnState::Ready);
    }
    engine::InputDispatcher::get().touchBegan(aimAt(10));
    EXPECT_TRUE(isShown("HintLine"));
    engine::InputDispatcher::get().touchEnded(aimAt(10));
    EXPECT_FALSE(isShown("HintLine"));
    EXPECT_EQ(GameState::_state, TurnState::Shooting);

    // The level had one move, so even a good aim now finds nothing to fire.
    settle();
    tapAt(aimAt(0));
    EXPECT_EQ(GameState::_state, TurnState::Ready) << "the cannon is empty";
}

TEST_F(LevelPlay, TheLandingMarkFollowsTheBoardUnderAFingerThatKeepsStill) {
    start({.board = "g g g g g g \n . . . . r r", .shots = "r"});
    arm(kLongLine, SkillId::LongLine);
    // Fires the r, and the finger goes down again before the board has settled. While the reds
    // stand, the aim ends below them; once they have popped it ends in row 1, and the mark must
    // follow without a move of the finger.
    tapAt(aimAt(0));
    engine::InputDispatcher::get().touchBegan(aimAt(0));
    settle();
    const auto marker = std::ranges::find_if(layer().getStage().getChildren(), [](const auto& node) {
        const auto* animation = dynamic_cast<ObjAni*>(node.get());
        return animation && animation->getKind() == AniKind::PreviewHit;
    });
    EXPECT_NEAR((*marker)->getPosition().y, board().getCellWorldPos({0, 1}).y, 1);
}

TEST_F(LevelPlay, TheTargetCounterStopsAtTheLevelsTargets) {
    start({.board = "r g", .targets = 2});
    engine::Node& icon = *drive::findNode("Node_taget_pos")->getChildren().front();
    const auto sparkles = [&icon] {
        return std::ranges::count_if(icon.getChildren(), [](const auto& node) {
            return dynamic_cast<engine::ParticleSystem*>(node.get()) != nullptr;
        });
    };
    // The third target is past the level's 2: the text stays at 2/2 and nothing sparkles.
    const struct {
        int reached;
        std::string_view shown;
        bool sparkles;
    } kCases[] = {{1, "1/2", true}, {2, "2/2", true}, {3, "2/2", false}};
    for (const auto& step : kCases) {
        // Sparkles of an earlier step may still be there, so the counts are compared instead of
        // being tested against 0.
        const auto before = sparkles();
        level().onTargetChanged(step.reached);
        EXPECT_EQ(drive::textOf(*icon.find("AtlasLabel_num")), step.shown) << step.reached;
        EXPECT_EQ(sparkles() > before, step.sparkles) << step.reached;
    }
}

struct Win {
    std::string name;
    LevelMode mode;
    std::string board;
    IntVec2 into;
    int targets = 1;
};

struct LevelWin : LevelTest, WithParamInterface<Win> {};

TEST_P(LevelWin, LeadsThroughBonusTimeToTheDialog) {
    const Win& win = GetParam();
    start({.board = win.board, .shots = "r", .mode = win.mode, .moves = 4, .targets = win.targets});
    shootInto(win.into);
    ASSERT_TRUE(GameState::_isBonusTime) << picture();
    // Read after the winning shot, so that the difference holds what bonus time and the win pay
    // and not what came before. One of the 4 moves is spent by now, which leaves three for the
    // fruits.
    const int coinsAtWin = uiData::curCoin;

    ASSERT_TRUE(comesUp("LayerLevelWin"));
    EXPECT_EQ(board().lastCol, -1);
    EXPECT_EQ(level().remainMove, 0);
    EXPECT_EQ(level().target, win.targets);
    EXPECT_TRUE(uiData::isLevelWin);
    // Three fruits, each paid when it is fired and again at the win.
    EXPECT_EQ(uiData::curCoin - coinsAtWin, 2 * (10 + 20 + 30) + uiData::getCostLevel(kLevelIndex));
    EXPECT_EQ(uiData::winStarNum, 2);
}

// In Rescue the shot joins the reds at columns 3 and 4, from which C hangs. Feathers needs both rH
// bubbles, hence its 2 targets. The fox level has two foxes and one target, so one of them is
// enough.
const Win kWins[] = {
    {"Rescue", LevelMode::Rescue, "g O B r r b \n . . . C", {4, 1}},
    {"Feathers", LevelMode::Feathers, "gH g g rH rH b", {4, 1}, 2},
    {"Spider", LevelMode::Spider, ". . . . . S \n . . . . r r", {5, 2}},
    {"FoxWithAnotherLeft", LevelMode::Fox, ". : : . . : : \n : bF : . : rF : \n . : : . . : :", {5, 3}},
    {"Birds", LevelMode::BirdRescue, "g g g g g r \n . . . . V", {4, 1}},
};
INSTANTIATE_TEST_SUITE_P(, LevelWin, ValuesIn(kWins), [](const auto& test) { return test.param.name; });

// The shot joins the reds at columns 3 and 4; C hangs from these two alone and comes down with
// them, which is the one target.
const TextLevel kOneShotWin{.board = "g g g r r b \n . . . C", .shots = "r", .targets = 1};

TEST_F(LevelPlay, SkippingBonusTimeKeepsTheStarsAndForgoesTheCoins) {
    start(kOneShotWin);
    shootInto({4, 1});
    const int coinsAtWin = uiData::curCoin;
    tap(kSkip);
    ASSERT_TRUE(runUntil([] { return isShown("LayerLevelWin"); }, 300));
    EXPECT_EQ(uiData::winStarNum, 3);
    EXPECT_EQ(uiData::curCoin - coinsAtWin, uiData::getCostLevel(kLevelIndex));
}

TEST_F(LevelPlay, AWinThatAsksForARatingShowsNoInterstitial) {
    host.config.interstitials = true;
    // With these at 1, the rating is left as the one thing that can hold the interstitial back.
    uiDataTime::installDays = uiData::Version = uiData::inter_start_level = uiData::inter_interval = 1;
    for (int wins = 0; wins < 4; ++wins) {
        uiDataTime::curdayWinCount = wins;
        // The win about to be played counts too, so the question is put with one more than
        // curdayWinCount.
        const bool asksForRating = LayerLevelWin::checkCanShowRate(wins + 1);
        start(kOneShotWin);
        shootInto({4, 1});
        tap(kSkip);
        ASSERT_TRUE(runUntil([] { return GameState::_isPaused; }));
        EXPECT_EQ(isShown("LayerAdLoading"), !asksForRating) << wins;
    }
}

TEST_F(LevelPlay, FromTheStartLevelOnEveryIntervalthLossShowsAnInterstitial) {
    host.config.interstitials = true;
    uiData::Version = 1;
    uiData::inter_start_level = 40;
    // The interval is counted from level 40: with 3, the levels 40, 43 and 46 show an
    // interstitial, being 0, 3 and 6 past the start, and 41 does not. An interval of 0 acts like
    // 1, so 40 and 41 both show one.
    const struct {
        int number;
        int interval;
        bool shows;
    } kCases[] = {{39, 3, false}, {40, 3, true}, {41, 3, false}, {43, 3, true}, {46, 3, true},
                  {39, 0, false}, {40, 0, true}, {41, 0, true},  {42, 1, true}};
    for (const auto& level : kCases) {
        uiData::curMapID = level.number - 1;
        uiData::inter_interval = level.interval;
        start({.board = "r g", .shots = "b", .moves = 1});
        shoot(0);
        tap(kGiveUp);
        EXPECT_EQ(isShown("LayerAdLoading"), level.shows) << level.number << " every " << level.interval;
    }
}

TEST_F(LevelPlay, TheLastMoveCanWin) {
    TextLevel text = kOneShotWin;
    // The shot uses up the moves and wins at once; the win goes first, so no offer comes up. With
    // no move left over there are no stars.
    text.moves = 1;
    start(text);
    shootInto({4, 1});
    EXPECT_FALSE(isShown(kGiveUp));
    ASSERT_TRUE(comesUp("LayerLevelWin"));
    EXPECT_EQ(uiData::winStarNum, 0);
}

TEST_F(LevelPlay, AnEmptySpiderBoardGetsThroughBonusTime) {
    // 0 targets are met without a shot, so bonus time starts on a Spider board that holds no S.
    start({.board = "r g", .mode = LevelMode::Spider, .moves = 2, .targets = 0});
    EXPECT_TRUE(comesUp("LayerLevelWin"));
}

TEST_F(LevelPlay, MovesAreOfferedEvenWhenTheLastShotWasARainbow) {
    // Unlike an armed booster, the w is dealt as the level's one shot and spends its move, so the
    // offer has to come.
    start({.board = "r g", .shots = "w", .moves = 1});
    shoot(0);
    EXPECT_TRUE(isShown(kBuyMoves));
}

TEST_F(LevelPlay, BoughtMovesCostWhatTheButtonShows) {
    uiData::curCoin = 50000;
    uiData::prop_price = 1;
    start({.board = "p", .shots = "O", .moves = 1});
    shoot(0);
    for (int purchase = 0; purchase < 2; ++purchase) {
        const int coins = uiData::curCoin;
        const int price = uiData::getCostSkill(SkillId::FiveBubbles);
        runFrames(30);
        EXPECT_EQ(textAt("Button_1/AtlasLabel_num"), std::to_string(price));
        tap(kBuyMoves);
        EXPECT_EQ(uiData::curCoin, coins - price);
        EXPECT_TRUE(isShown(kRainbow) && !isShown(kGiveUp));
        // Five shots at -20, -11, -2, 7 and 16 use up what was bought and bring the offer back.
        for (int move = 0; move < 5; ++move) shoot(static_cast<float>(move * 9 - 20));
    }
    EXPECT_TRUE(isShown(kGiveUp));
}

TEST_F(LevelPlay, GivingUpLosesForGood) {
    // The swing would burst the last bubble, which lies in the top row, and win the level.
    start({.board = ". . . . . S r", .shots = "g", .mode = LevelMode::Spider, .moves = 1, .targets = 1});
    shoot(-30);
    tap(kGiveUp);
    ASSERT_TRUE(comesUp("LayerLevelLose"));
    // Leaves a swing that was still going the time to end; it may no longer turn the loss into a
    // win.
    runFrames(900);
    EXPECT_FALSE(GameState::_isEnded || isShown("LayerLevelWin"));
    EXPECT_THAT(host.events(), Contains("level_failed fail,fail_level_51"));
}

TEST_F(LevelPlay, QuittingFromThePauseDialogLeavesTheLevel) {
    start({.board = "r g"});
    for (const char* button : {"Button_0", "LayerLevelPause/Button_3", "LayerExitLevel/Button_2"}) {
        tap(button);
        runFrames(60);
    }
    EXPECT_TRUE(comesUp("LayerMapV"));
    EXPECT_FALSE(GamePlayLayer::_instance);
}

TEST_F(LevelPlay, TheEntryVideoPaysAfterItsDialogHasGone) {
    host.videoFrames = 200;
    // The request comes before the level, and the video runs for 200 frames, so the reward falls
    // due with the level already up.
    RewardVideoPoll::requestHandedOn(RewardVideoId::LevelEntry);
    start({.board = "r g"});
    runFrames(200);
    EXPECT_EQ(savedCoins(), 2000);
}

TEST_F(LevelPlay, AVideoThatEndsAfterItsLevelIsLeftPaysNoOtherLevel) {
    host.videoFrames = 60;
    start({.board = "r g"});
    tap(kRainbow);
    EXPECT_EQ(host.count("showRewardAd"), 1);
    // The second level starts while the first one's video still runs; the 120 frames then go well
    // past its 60.
    start({.board = "r g"});
    runFrames(120);
    EXPECT_EQ(uiData::skillsNum[SkillId::Rainbow], 0);
    EXPECT_EQ(layer().getBooster(), BoosterType::None);
}

// --- The tutorial

struct Lesson : LevelTest {
    static void startLesson(int levelIndex, int step, const TextLevel& text) {
        uiData::curMapID = levelIndex;
        uiData::teachIndex = step;
        start(text);
    }

    // Three pops in a row bring the rainbow's lesson on.
    static void playThreePops(int moves, int targets = 99) {
        // Pairs of g, r and b each wait for a shot of their colour. C hangs under the b pair, so
        // the third pop drops it: with 99 targets the level goes on, with 1 it is won. The combo
        // goal of 4 stays one pop away.
        startLesson(3, TeachStep::Rainbow,
                    {.board = "g g . r r . b b . y \n . . . . . . C",
                     .shots = "g r b",
                     .moves = moves,
                     .targets = targets,
                     .comboGoals = {4}});
        for (const IntVec2 cell : {IntVec2{0, 1}, {3, 1}, {7, 1}}) shootInto(cell);
    }
};

TEST_F(Lesson, TheFirstShotFollowsTheFinger) {
    startLesson(0, TeachStep::FirstShot, {.board = "r g"});
    runFrames(60);
    EXPECT_TRUE(isShown("HintLine") && !isShown(kRainbow));
    tapAt(LayerTeach::on(layer())->getFinger()->getWorldPosition());
    settle();
    EXPECT_EQ(level().remainMove, 19);
    EXPECT_EQ(uiData::teachIndex, TeachStep::FirstShot + 1);
    EXPECT_FALSE(isShown("LayerTeach") || isShown("HintLine"));
}

TEST_F(Lesson, TheUndoIsGivenAndTaught) {
    startLesson(2, TeachStep::Undo, {.board = "r g"});
    shoot(0);
    ASSERT_TRUE(isShown("LayerTeach"));
    tap(kUndo);
    EXPECT_EQ(level().remainMove, 20);
    EXPECT_EQ(uiData::teachIndex, TeachStep::Rainbow);
}

TEST_F(Lesson, TheRainbowIsGivenAndTaught) {
    // Three of the 4 moves go on the pops, which leaves one to use the rainbow with.
    playThreePops(4);
    ASSERT_TRUE(isShown("LayerTeach"));
    tap(kRainbow);
    EXPECT_EQ(layer().getBooster(), BoosterType::Rainbow);
    EXPECT_EQ(uiData::teachIndex, TeachStep::Rainbow + 1);
}

TEST_F(Lesson, TheRainbowIsNotTaughtWithoutAMove) {
    // The pops use up the moves: no lesson and no item come, and the offer is up instead.
    playThreePops(3);
    EXPECT_FALSE(isShown("LayerTeach"));
    EXPECT_EQ(uiData::skillsNum[SkillId::Rainbow], 0);
    EXPECT_TRUE(isShown(kGiveUp));
}

TEST_F(Lesson, AWinClosesTheRainbowsLesson) {
    // The third pop drops C and wins, so the lesson must not be left standing over the win; its
    // step counts as done.
    playThreePops(5, 1);
    ASSERT_TRUE(comesUp("LayerLevelWin"));
    EXPECT_FALSE(isShown("LayerTeach"));
    EXPECT_EQ(uiData::teachIndex, TeachStep::Rainbow + 1);
}

TEST_F(Lesson, TheSwitchIsTaughtEvenWithoutAnItem) {
    startLesson(4, TeachStep::Switch, {.board = "r g", .shots = "r g"});
    runFrames(30);
    tap(kSwitch);
    EXPECT_EQ(wordFor(layer().getCannonBubble()->kind), "g");
    EXPECT_EQ(uiData::teachIndex, TeachStep::Switch + 1);
}

}  // namespace
}  // namespace test
