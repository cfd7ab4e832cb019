// What a shot does to the board: matches, falls, and each kind's own rule.
#include "shell/tables/DataTaskDaily.h"
#include "tests/board/LevelTest.h"

namespace test {
namespace {

using testing::AnyOf;

// Runs a table of drawn boards through one parameterised test, then covers scores, random
// outcomes, aiming and scrolling in tests of their own. For a row of the table, BoardRule starts
// the drawn level, aims each Shot by tracing the board as it then stands, compares the result with
// the expected drawing, and undoes as many times as it shot. A Shot names the cell to end in and,
// where the angle of the hit matters, the bubble it must strike. Later tests mostly follow the
// same path: start, shoot, let the turn settle, look.
struct Shot {
    IntVec2 into;
    std::optional<IntVec2> striking;
};

struct Rule {
    // Becomes the name of the test, so it has to be unique and made of letters and digits.
    std::string name;
    std::string before;
    // What the cannon fires, in order, one word for each entry in shots: "r r r" goes with three.
    std::string bubbles;
    std::vector<Shot> shots;
    // Read and drawn again before the comparison, so spacing and trailing empty cells in the table
    // need not match the picture.
    std::string after;
    // The level's targetReality after the last shot and before any undo.
    int rescued = 0;
    LevelMode mode = LevelMode::Rescue;
};

// clang-format off
const Rule kRules[] = {
    {"TwoAlikeStay",
     "g g g g b r g", "r", {{{5, 1}}},
     "g g g g b r g \n . . . . . r"},
    {"ThreePopAndWhatHungFromThemFalls",
     "g g g r r b \n . . . y", "r", {{{4, 1}}},
     "g g g . . b"},
    {"NothingFallsInAnUnknownMode",
     "g g g r r b \n . . . y", "r", {{{4, 1}}},
     "g g g . . b \n . . . y", 0, LevelMode{9}},
    {"CrownsCountWhenTheyPop",
     "gH gH gH rH rH bH \n . . . y", "r", {{{4, 1}}},
     "gH gH gH . . bH", 2, LevelMode::Feathers},
    {"OnlyTheSpiderHolds",
     ". . . . . S \n . . . . r b \n . . . . r \n . . . y", "r", {{{5, 2}}},
     ". . . . . S \n . . . . . b", 0, LevelMode::Spider},
    {"OnlyAFoxHolds",
     ". . : : . . g \n . : bF : r r \n . . : :", "r", {{{6, 1}}},
     ". . : : \n . : bF : \n . . : :", 0, LevelMode::Fox},
    {"AChickCutLooseIsRescued",
     "g g g r r b \n . . . C", "r", {{{4, 1}}},
     "g g g . . b", 1},
    {"BossesOfEverySizeAreRescuedWithTheirCells",
     "r r r r r r r r r r g \n 3 . 4 . . : : \n : : : : . : 7 : \n . . : . . : :", "r", {{{8, 1}}},
     ". . . . . . . . . . g", 3},
    {"AShotFliesThroughBirdsAndAir",
     "g g g g g r \n . . . . o \n . . . . V V", "r", {{{4, 1}}},
     "g g g g g r \n . . . . r", 2, LevelMode::BirdRescue},
    {"ARockMatchesNothing",
     "g g g r rO r", "r", {{{5, 1}}},
     "g g g r O r \n . . . . . r"},
    {"ARainbowTakesTheColourThatPopsBesideIt",
     "g g * r r b", "r", {{{4, 1}}},
     "g g r . . b"},
    {"AFrogEatsTwoShots",
     "g g g g r Q r", "r r", {{{5, 1}, {{5, 0}}}, {{5, 1}, {{5, 0}}}},
     "g g g g r Q r"},
    {"AFrogBurstsAtTheThird",
     "g g g g r Q r", "r r r", {{{5, 1}, {{5, 0}}}, {{5, 1}, {{5, 0}}}, {{5, 1}, {{5, 0}}}},
     "g g g g r . r"},
    {"AWheelTurnsItsRingClockwise",
     "g r b g g g g \n y W p", "r", {{{5, 1}}},
     "g y r g g g g \n . W b . . r \n . . p"},
    {"AWheelAtTheEdgeStaysStill",
     "r b g g g g g \n W y", "r", {{{5, 1}}},
     "r b g g g g g \n W y . . . r"},
    {"AMissileClearsItsRow",
     "g g g g g g \n b O y b L \n r", "r", {{{5, 2}}},
     "g g g g g g"},
    {"ABombTakesItsNeighbours",
     "g y b B y B b r", "r", {{{5, 1}}},
     "g y b B . . . r"},
    {"BombsInReachGoOffInTurn",
     "g y b N D B b r", "r", {{{5, 1}}},
     "g y . . . . . r"},
    {"ABombCutLooseDoesNotGoOff",
     "g g r r r b \n . . B ", "r", {{{4, 1}}},
     "g g . . . b"},
    {"MudTurnsTheShotToMud",
     "r g g M M M", "r", {{{5, 1}}},
     "r g g M M M \n . . . . . M"},
    {"FiveMudsSlide",
     "r g M M M M", "r", {{{5, 1}}},
     "r g"},
    {"ATornadoDiesOfADirectHit",
     "r g g g g T", "r", {{{4, 1}, {{5, 0}}}},
     "r g g g g . \n . . . . r"},
    {"AnEggHatchesIntoTheFreeCells",
     "r g g g g E . \n g", "r", {{{4, 1}}},
     "r g g g g r r \n g . . . r r"},
    {"ABucketPaintsItsRowButNoBoss",
     "g g g g g g g \n r 3 . O b= \n . : :", "r", {{{5, 1}}},
     "g g g g g g g \n b 3 . b b b \n . : :"},
    {"PaintLeavesTheCellsOfABossAlone",
     "r g g g g g g \n . 3 . . g \n . : : . b=", "r", {{{5, 2}}},
     "r g g g g g g \n . 3 . . g \n . : : . b b"},
    {"ASpikeDropsTheShot",
     "r g g g g X", "r r", {{{2, 1}}, {{4, 1}}},
     "r g g g g X \n . . r"},
    {"AnyTouchBreaksStraw",
     "r g g g b y#", "r", {{{4, 1}}},
     "r g g g b y \n . . . . r"},
    {"AMatchBesideStrawBreaksIt",
     "g g y# r r b", "r", {{{4, 1}}},
     "g g y . . b"},
    {"StrawInAMatchKeepsItsBubble",
     "rH rH rH# rH rH gH", "r", {{{0, 1}}},
     ". . rH . . gH", 4, LevelMode::Feathers},
    {"SlimeTakesOnePop",
     "g g g r~ r b", "r", {{{4, 1}}},
     "g g g r . b"},
    {"ASnailSwapsWithItsNeighbour",
     "r@ b . . g g g", "r", {{{5, 1}}},
     "b r@ . . g g g \n . . . . . r"},
    {"ASnailSwapsWithALikeNeighbour",
     "r@ r . . g g g", "r", {{{5, 1}}},
     "r r@ . . g g g \n . . . . . r"},
    {"AFoxTakesTheColourOfAShot",
     ". . . . : : r \n . . . : bF : \n . . . . : :", "r", {{{4, 3}}},
     ". . . . : : r \n . . . : rF : \n . . . . : : \n . . . . r", 0, LevelMode::Fox},
    {"AFoxFallsToItsOwnColour",
     ". . . . : : r \n . . . : rF : \n . . . . : :", "r", {{{4, 3}}},
     "", 1, LevelMode::Fox},
};
// clang-format on

// What the task board counts of the bubbles that go: the plain ones, of each colour, and the birds set free.
std::array<int, DailyTaskId::FreeWhiteBirds + 1> poppedForTasks() {
    // A copy, so that a caller can hold it against a later reading. Counters behind FreeWhiteBirds
    // are left out.
    std::array<int, DailyTaskId::FreeWhiteBirds + 1> counts{};
    std::ranges::copy_n(DataTaskDaily::curTaskCount[TaskBoxId::Daily].begin(), counts.size(), counts.begin());
    return counts;
}

struct BoardRule : LevelTest, testing::WithParamInterface<Rule> {};

TEST_P(BoardRule, HoldsAndCanBeUndone) {
    const Rule& rule = GetParam();
    start({.board = rule.before, .shots = rule.bubbles, .mode = rule.mode});
    const BoardSnapshot first = board().takeSnapshot();

    // Each angle is worked out after the shot before has settled, because that shot may have
    // opened or blocked the way.
    for (const Shot& shot : rule.shots) shootInto(shot.into, shot.striking);
    EXPECT_EQ(picture(), drawn(rule.after));
    EXPECT_EQ(level().targetReality, rule.rescued);

    // Read before the undos. Taking a shot back removes bubbles from the board too, and that
    // removal must not be counted as a pop.
    const auto popped = poppedForTasks();
    // One undo takes back one shot, so the frog that bursts at the third needs three to be whole
    // again.
    for (size_t i = 0; i < rule.shots.size(); ++i) undo();
    EXPECT_TRUE(board().takeSnapshot() == first) << picture();
    EXPECT_EQ(poppedForTasks(), popped) << "what is taken back was never popped";
    // Gives anything still waiting from the shots or undos 200 frames to show itself. A late
    // callback would change a board that looked right at first.
    runFrames(200);
    EXPECT_TRUE(board().takeSnapshot() == first) << "after a while:" << picture();
    // Rescues are booked in targetReality. The target itself has to read 0 to the end.
    EXPECT_EQ(level().target, 0);
}

INSTANTIATE_TEST_SUITE_P(, BoardRule, testing::ValuesIn(kRules), [](const auto& test) { return test.param.name; });

using BoardTest = LevelTest;

TEST_F(BoardTest, AMatchAndItsFallAreScoredAndPaid) {
    start({.board = "g g g r r b \n . . . y \n . . . y", .shots = "r"});
    shootInto({4, 1});
    // Three at 10 points pay 3 - 2 coins. The fall of two pays 2 - 2 more than that, and one for the combo.
    EXPECT_EQ(uiData::winCoinCollect, 1 + 2);
    // settle() does not wait for falling bubbles, and the fruits score where they land. The total
    // is a lower bound: 30 for the match and 200 for each fruit make 430.
    ASSERT_TRUE(runUntil([] { return !board().fallingCount; }));
    EXPECT_GE(level().score, 30 + 2 * 200) << "both fruits end in a pot";
}

TEST_F(BoardTest, ABubbleTurnedIntoAnotherKindIsNoPop) {
    // The shot turns to mud; the bucket paints its row. Nothing pops, so the task board counts nothing.
    for (const char* board : {"r g g M M M", "g g g g g g g \n r 3 . O b= \n . : :"}) {
        start({.board = board, .shots = "r"});
        // Read anew for each board, so that the comparison covers this one shot.
        const auto before = poppedForTasks();
        shootInto({5, 1});
        EXPECT_EQ(poppedForTasks(), before) << board;
    }
}

TEST_F(BoardTest, AMatchThroughStrawIsPaidOnce) {
    start({.board = "rH rH rH# rH rH gH", .shots = "r", .mode = LevelMode::Feathers});
    shootInto({0, 1});
    // A match of six pays 6 - 2 coins, and 40 points for each that pops. The one that lost its straw instead stays.
    EXPECT_EQ(uiData::winCoinCollect, 4);
    // Four from the row and the shot itself make five pops, 200 points.
    EXPECT_EQ(level().score, 5 * 40);
    EXPECT_EQ(at({2, 0}), "rH");
}

TEST_F(BoardTest, AMysteryBoxOpensIntoAPlainBubble) {
    start({.board = "r g g g g ?", .shots = "r"});
    shootInto({4, 1});
    // The colour is drawn at random, so any of the four plain ones will do.
    EXPECT_THAT(at({5, 0}), AnyOf("r", "g", "y", "b"));
}

TEST_F(BoardTest, AChameleonHasItsNewColourByTheEndOfTheTurn) {
    start({.board = "rK . . . g g g", .shots = "r"});
    shootInto({5, 1});
    // The red shot lands away from the chameleon, so the turn changes it and not a touch. Red is
    // missing from the list because the new colour must differ from the old.
    EXPECT_THAT(at({0, 0}), AnyOf("gK", "yK", "bK"));
    undo();
    EXPECT_EQ(at({0, 0}), "rK");
}

TEST_F(BoardTest, ABonusBubbleGivesMovesWhichAnUndoTakesBack) {
    start({.board = "r g g g g g \n . . . . +", .shots = "r", .moves = 1});
    shootInto({4, 1});
    // The shot spends the single move, 1 - 1 = 0, so what remains is what the bonus gave. The
    // offer to buy moves must not come up at that zero.
    EXPECT_THAT(level().remainMove, AnyOf(1, 2, 3));
    EXPECT_TRUE(layer().canShoot());
    EXPECT_FALSE(isShown(kBuyMoves));
    undo();
    EXPECT_EQ(level().remainMove, 1);
    // With one move left its bubble sits in the cannon. A spare or a deck here would be a bonus
    // bubble the undo forgot.
    EXPECT_TRUE(layer().getDecks().empty() && !layer().getSpareBubble());
}

TEST_F(BoardTest, ATornadoJumpsEveryThirdTurnAndTriesAgainWhenItCannot) {
    start({.board = "T . . . g b g b g b g \n . . . . . . . . . r", .shots = "r g b r"});
    for (const IntVec2 cell : {IntVec2{8, 1}, {7, 1}, {6, 1}}) {
        // Rock matches nothing, so each shot stays where it lands and the three turns pass without
        // a pop.
        board().convertBubble(*board().getBubble({cell.x, 0}), {BubbleType::Rock});
        shootInto(cell);
    }
    EXPECT_EQ(at({0, 0}), "T") << "it has no neighbour to whirl";
    board().addBubble(BubbleKind{BubbleType::Rock}, {1, 0});
    // The fourth turn. A tornado that had started its count afresh would sit still until the
    // sixth.
    shootInto({4, 1});
    EXPECT_EQ(at({0, 0}), ".");
    // Gone from its cell but still on the board: it has moved, not burst.
    EXPECT_EQ(board().getBubbles2(BubbleType::Tornado).count(), 1);
}

TEST_F(BoardTest, TheFoxThrowsAfterFiveShots) {
    start({.board = ". . . . : : \n . . . : pF : \n . . . . : : \n . . . O O O \n . . . O O O O",
           .shots = "O O O O O",
           .mode = LevelMode::Fox});
    const int bubbles = board().getAllBubbles().count();
    for (int shot = 1; shot <= 4; ++shot) shoot(0);
    // Rocks pop nothing, so four shots add exactly four bubbles. The fifth adds itself and the two
    // to four that the fox throws.
    EXPECT_EQ(board().getAllBubbles().count(), bubbles + 4);
    shoot(0);
    EXPECT_THAT(board().getAllBubbles().count() - bubbles - 5, AnyOf(2, 3, 4));
}

TEST_F(BoardTest, ShotsBounceOffTheWallsAsTheGuideShows) {
    start({.board = "r g b y r g b y r g b \n b y r g b y r g b y"});
    // 138 degrees in steps of 1.5 make 92 gaps, so 93 aims.
    constexpr int kAims = 93;  // From -69 to 69 degrees, 1.5 apart.
    for (int aim = 0; aim < kAims; ++aim) {
        const float angle = -69 + 1.5f * static_cast<float>(aim);
        SCOPED_TRACE(angle);
        const Board::Trace trace = board().traceShot(aimAt(angle), true);
        ASSERT_TRUE(trace.cell);
        // Two full rows leave no gap to slip through, so row 2 is where every aim has to end.
        EXPECT_EQ(trace.cell->y, 2);
        // Skips the start and the end of the path. The points between are bounces, where the
        // centre of the bubble is one radius from a wall of a board 720 wide.
        for (int i = 1; i + 1 < trace.path.count(); ++i) {
            EXPECT_NEAR(std::abs(trace.path[i].x - 360), 360 - Board::bubbleRadius, 0.01);
        }
        const AimGuide guide = board().calcHintLinePos(aimAt(angle)).value();
        EXPECT_LT(guide.p1.distanceTo(trace.path[1]), 0.5);
        // A path of two points is a straight flight. A third point means that the first stretch
        // ended at a wall, and only then does p2 have something to be compared with.
        ASSERT_EQ(guide.p1Bounces, trace.path.count() > 2);
        EXPECT_LT(guide.p1Bounces ? guide.p2.distanceTo(trace.path[2]) : 0, 0.5);
    }
    EXPECT_FALSE(board().calcHintLinePos(aimAt(71)));

    const Board::Trace bank = board().traceShot(aimAt(65), true);
    // Start, two bounces and the end: the aim was picked to test a real flight off both walls.
    ASSERT_GE(bank.path.count(), 4);
    // Held from before the tap, as the cannon reloads and would then name another bubble.
    const BubbleSprite* shot = layer().getCannonBubble();
    tapAt(aimAt(65));
    // The shot either rests in the cell the trace foretold or has already popped.
    EXPECT_TRUE(runUntil([&] { return shot->cell == bank.cell || shot->isDestroyed; }));
}

TEST_F(BoardTest, AHorizontalShotIsCutShortAndEndsAtTheBottom) {
    start({.board = "r"});
    // Aimed level, the shot gains no height however often it bounces, so the trace has to stop by
    // itself, without a cell.
    const Board::Trace trace = board().traceShot(layer().getCannonPos() + engine::Vec2{100, 0}, true);
    EXPECT_FALSE(trace.cell);
    EXPECT_EQ(trace.path.back().y, 0);
}

TEST_F(BoardTest, AShotThatBouncesOffTheTopIsLost) {
    start({.board = "r : : \n : rF : \n . : :", .mode = LevelMode::Fox});
    const std::string before = picture();
    // Straight up the middle, where the top row is empty. In a fox level the ceiling does not hold
    // the shot.
    shoot(0);
    EXPECT_EQ(picture(), before);
    // The move is spent all the same, 20 - 1, but the history gets no cell.
    EXPECT_EQ(level().remainMove, 19);
    EXPECT_TRUE(board().shotHistory.empty());
}

TEST_F(BoardTest, ACellThatIsTakenOrMissingRefusesABubble) {
    start({.board = "r g"});
    const int pooled = SpawnManager::getInstance()->getPooledCount();
    const auto made = std::ssize(SpawnManager::getInstance()->getMade());
    // One cell that is taken, one past the ten cells of an odd row, one left of the board and one
    // above it.
    for (const IntVec2 cell : {IntVec2{0, 0}, {10, 1}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(board().addBubble(BubbleKind::plain(BubbleColor::Blue), cell));
        EXPECT_FALSE(board().isValidTargetPos(cell));
    }
    // A refused bubble must return to the pool. If it came from there, both sides are 0; if it was
    // newly made, both grow by one.
    EXPECT_EQ(SpawnManager::getInstance()->getPooledCount() - pooled,
              std::ssize(SpawnManager::getInstance()->getMade()) - made);
    EXPECT_EQ(board().rootNode->getChildren().size(), 2u);
}

TEST_F(BoardTest, OnlyAShotThatPopsNothingStaysInTheHistory) {
    start({.board = "g g g r r b b", .shots = "g r"});
    // The green touches only a blue here, so it stays and enters the history. The missile after it
    // must add nothing.
    shootInto({6, 1});
    arm(kMissile, SkillId::Missile);
    shoot(-20);
    EXPECT_THAT(board().shotHistory, testing::ElementsAre(IntVec2{6, 1}));
}

TEST_F(BoardTest, AShotThatMeetsNoneOfItsColourShakesTheUndoButton) {
    const std::pair<std::string_view, bool> kShots[] = {
        {"g g g g b . . r", true},
        {"g g g g r", false},
        {"g g g r r", false},
    };
    for (const auto& [before, shakes] : kShots) {
        start({.board = std::string(before), .shots = "r"});
        // Tapped without settling, since the shake could be over by the time the turn is.
        tapAt(aimAt(angleInto({4, 1})));
        const auto isShaking = [] {
            const engine::Node* undo = drive::findNode(kUndo);
            return undo && undo->getRotation() != 0;
        };
        EXPECT_EQ(runUntil(isShaking, 200), shakes) << before;
        settle();
    }
}

TEST_F(BoardTest, AMissInATurnThatPoppedIsForgottenByTheNext) {
    // The red shot pops three, and frees a yellow that has none of its colour beside it: a miss in a turn that hit.
    start({.board = "b g g r r y# . . . g", .shots = "r g"});
    shootInto({4, 1});
    ASSERT_EQ(picture(), drawn("b g g . . y . . . g"));
    // The green makes a pair, which is no miss either.
    tapAt(aimAt(angleInto({9, 1})));
    // A miss still remembered from the red shot would set the button shaking now.
    EXPECT_FALSE(runUntil([] { return drive::findNode(kUndo)->getRotation() != 0; }, 200));
    settle();
}

TEST_F(BoardTest, ADeepBoardScrollsToKeepItsLowestRowInPlace) {
    std::string rows = "g g g g g g\n";
    // A string of blues down to row 25, then four reds. The shot at row 30 makes five, and the
    // board becomes four rows shorter.
    for (int y = 1; y < 30; ++y) rows += y < 26 ? ". . . . . b\n" : ". . . . . r\n";
    start({.board = rows, .shots = "r"});
    // From the cannon up to the lowest row. It must read the same before and after the pop, though
    // that row is then another one.
    const auto height = [] { return board().getCellWorldPos({0, board().lastCol}).y - layer().getCannonPos().y; };
    EXPECT_NEAR(height(), 210, 0.5);
    shootInto({5, 30});
    EXPECT_EQ(board().lastCol, 25);
    EXPECT_NEAR(height(), 210, 0.5);
}

TEST_F(BoardTest, TheSpidersSwingBurstsWhatItCarriesIntoTheWall) {
    start({.board = ". . . . . S \n . . . . . r \n . . . . . . g b y r g \n . . . . . . . . . b \n"
                    ". . . . . . . . . . y",
           .mode = LevelMode::Spider});
    // No shot is fired: the swing at the start alone carries the outermost bubble into the wall.
    ASSERT_TRUE(runUntil([] { return at({10, 4}) == "."; }));
    settle();
    // Nearer the spider, this one stays clear of the wall. The moves are still the full 20.
    EXPECT_EQ(at({6, 2}), "g");
    EXPECT_EQ(level().remainMove, 20);
}

TEST_F(BoardTest, PowerUpsFireInTurnBeforeTheFirstShot) {
    uiData::powerUseBox.fill(true);
    uiData::skillsNum.fill(1);
    start({.board = "r g b y O C \n r"});
    EXPECT_EQ(level().remainMove, 25);
    // 25 moves less the bubbles in cannon and spare.
    EXPECT_EQ(layer().getDecks().count(), 23);
    EXPECT_EQ(board().getBubbles2(BubbleType::BoosterBorm).count(), 3);
    EXPECT_EQ(GamePlayLayer::ShowVideoSwitch, GamePlayLayer::kFreeSwitch);
    EXPECT_FALSE(isShown(kLongLine));
    // Each power-up used up its one item, and the other skills keep theirs.
    EXPECT_EQ(std::ranges::count(uiData::skillsNum, 0), PowerUpId::Count);

    uiData::powerUseBox[PowerUpId::ThreeBombs] = true;
    start({.board = "r C C"});
    // Three bombs are due but there is one plain bubble to turn. The chicks must not be turned in
    // its place.
    EXPECT_EQ(picture(), drawn("D C C"));
}

TEST_F(BoardTest, LeavingALevelPoolsEverythingAndCountsNoTasks) {
    start({.board = "g g g r r b# \n . . . y \n . . . 3 \n . . : :", .shots = "r"});
    tapAt(aimAt(angleInto({4, 1})));
    // Leaves in the middle of a fall, when bubbles are in the air as well as on the board and in
    // the queue.
    ASSERT_TRUE(runUntil([] { return board().fallingCount.value() > 0; }));
    const auto tasks = DataTaskDaily::curTaskCount;
    bool ran = false;
    // Each call defers the next, so the chain needs several rounds. Leaving the level has to drop
    // it, whichever link it has reached.
    layer().defer([&] { layer().defer([&] { layer().defer([&] { ran = true; }); }); });
    startScene();
    runFrames(5);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(GamePlayLayer::_instance);
    // Board, queue and falling bubbles alike must be back, or the next level would start with some
    // missing from the pool.
    EXPECT_EQ(SpawnManager::getInstance()->getPooledCount(), std::ssize(SpawnManager::getInstance()->getMade()));
    EXPECT_EQ(DataTaskDaily::curTaskCount, tasks);
}

}  // namespace
}  // namespace test
