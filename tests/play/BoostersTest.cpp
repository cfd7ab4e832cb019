// Boosters and how they are paid for, combo goals, and what an undo takes back of each.
#include <fmt/format.h>

#include "shell/tables/DataTaskDaily.h"
#include "tests/board/LevelTest.h"

namespace test {
namespace {

using namespace testing;

// One row of the payment tests: the booster's index into skillsNum, and a look at the layer that
// tells whether it has taken effect.
struct Booster {
    std::string name;
    int skill;
    // Counted after the booster has been used, so the item just spent is already off.
    int itemsLeftByVideo;  // -1 for one that opens the shop instead.
    bool (*hasWorked)(const GamePlayLayer& layer);
};

class BoosterPayment : public LevelTest, public WithParamInterface<Booster> {
protected:
    const Booster& booster = GetParam();
    int& items = uiData::skillsNum[booster.skill];

    BoosterPayment() {
        // Brings on a state in which the booster's effect can be seen. With 1 move the level has
        // run out, and FiveMoves can bring it to 5; with 20 it stands at 19, and an undo brings
        // back 20. The O is gone by then, leaving r in the cannon and g as the spare for the
        // switch.
        start({.board = "r g b", .shots = "O r g", .moves = booster.skill == SkillId::FiveBubbles ? 1 : 20});
        shoot(0);
        runFrames(30);
    }

    bool use() {
        // Without this, a condition that already held would pass for a booster that did nothing.
        EXPECT_FALSE(booster.hasWorked(layer()));
        tap(fmt::format("Button_{}", booster.skill + 1));
        runFrames(30);
        return booster.hasWorked(layer());
    }
};

TEST_P(BoosterPayment, AnItemComesBeforeCoins) {
    items = 2;
    uiData::curCoin = 9000;
    EXPECT_TRUE(use());
    EXPECT_EQ(items, 1);
    EXPECT_EQ(uiData::curCoin, 9000);
}

TEST_P(BoosterPayment, CoinsPayTheExactPrice) {
    uiData::curCoin = uiData::getCostSkill(booster.skill);
    EXPECT_TRUE(use());
    EXPECT_EQ(uiData::curCoin, 0);
    EXPECT_EQ(host.count("showRewardAd"), 0);
}

TEST_P(BoosterPayment, WithoutEitherAVideoOrTheShopComesUp) {
    if (booster.itemsLeftByVideo < 0) {
        EXPECT_FALSE(use());
        EXPECT_TRUE(isShown("LayerLevelShop"));
        return;
    }
    // The failing videos come first because they must change nothing; the same level then serves
    // the one that succeeds.
    for (const auto video : {HostConfig::Video::Fails, HostConfig::Video::Unavailable}) {
        host.config.rewardedVideo = video;
        EXPECT_FALSE(use());
        EXPECT_EQ(items, 0);
    }
    host.config.rewardedVideo = HostConfig::Video::Succeeds;
    EXPECT_TRUE(use());
    EXPECT_EQ(items, booster.itemsLeftByVideo);
}

const Booster kBoosters[] = {
    {"FiveMoves", SkillId::FiveBubbles, 2, [](auto& layer) { return layer.getLevel().remainMove == 5; }},
    {"Switch", SkillId::Switch, 2, [](auto& layer) { return wordFor(layer.getCannonBubble()->kind) == "g"; }},
    {"LongLine", SkillId::LongLine, 3, [](auto&) { return drive::findNode("Node_glasses") != nullptr; }},
    {"Rainbow", SkillId::Rainbow, 2, [](auto& layer) { return layer.getBooster() == BoosterType::Rainbow; }},
    {"Bomb", SkillId::Bomb, -1, [](auto& layer) { return layer.getBooster() == BoosterType::Bomb; }},
    {"Missile", SkillId::Missile, -1, [](auto& layer) { return layer.getBooster() == BoosterType::Missile; }},
    {"Undo", SkillId::Undo, 4, [](auto& layer) { return layer.getLevel().remainMove == 20; }},
};
INSTANTIATE_TEST_SUITE_P(, BoosterPayment, ValuesIn(kBoosters), [](const auto& test) { return test.param.name; });

using Boosters = LevelTest;

TEST_F(Boosters, EachClearsItsOwnShapeAndCostsNoMove) {
    // The aim at {5, 1} touches columns 5 and 6 of the top row, the last r and the first b. The
    // rainbow takes the groups of both colours, columns 2 to 7, while bomb and missile clear just
    // those two bubbles.
    const std::tuple<std::string_view, int, std::string_view, BoosterType> kShots[] = {
        {kRainbow, SkillId::Rainbow, "y y . . . . . . p", BoosterType::Rainbow},
        {kBomb, SkillId::Bomb, "y y r r r . . b p", BoosterType::Bomb},
        {kMissile, SkillId::Missile, "y y r r r . . b p", BoosterType::Missile},
    };
    for (const auto& [button, skill, after, armedByUndo] : kShots) {
        SCOPED_TRACE(button);
        start({.board = "y y r r r r b b p", .shots = "y", .moves = 1});
        arm(button, skill);
        shoot(Math::getRotation(layer().getCannonPos(), board().getCellWorldPos({5, 1})));
        EXPECT_EQ(picture(), drawn(after));
        EXPECT_EQ(level().remainMove, 1);
        EXPECT_EQ(wordFor(layer().getCannonBubble()->kind), "y");

        // The undo button comes up with the first move spent.
        if (!isShown(kUndo)) continue;
        undo();
        EXPECT_EQ(picture(), drawn("y y r r r r b b p"));
        EXPECT_EQ(layer().getBooster(), armedByUndo);
    }
}

// Beside it, the rainbow takes a bubble of no colour as well, which then goes off as its kind does.
TEST_F(Boosters, TheRainbowTakesABubbleOfNoColourBesideIt) {
    // B stands at column 5 and goes off, taking the r at 4 with it. The rainbow has matched no
    // red, so the r at 2 and 3 stay, while the two b go.
    start({.board = "y y r r r B b b p", .shots = "y", .moves = 1});
    arm(kRainbow, SkillId::Rainbow);
    shoot(Math::getRotation(layer().getCannonPos(), board().getCellWorldPos({5, 1})));
    EXPECT_EQ(picture(), drawn("y y r r . . . . p"));
}

TEST_F(Boosters, AnUndoneBoosterShotIsArmedAgain) {
    const std::tuple<std::string_view, int, BoosterType> kArmed[] = {
        {kRainbow, SkillId::Rainbow, BoosterType::Rainbow},
        {kBomb, SkillId::Bomb, BoosterType::Bomb},
        {kMissile, SkillId::Missile, BoosterType::Missile},
    };
    for (const auto& [button, skill, booster] : kArmed) {
        SCOPED_TRACE(button);
        start({.board = "y y r r r r b b p", .shots = "g y b"});
        // A shot that pops nothing, so that there is something to undo.
        shootInto({8, 1});
        arm(button, skill);
        runFrames(30);
        const std::string before = picture();
        const int moves = level().remainMove;
        const float aim = Math::getRotation(layer().getCannonPos(), board().getCellWorldPos({5, 1}));
        shoot(aim);
        const std::string after = picture();
        // A shot that changed nothing would make the comparisons after the undo meaningless.
        ASSERT_NE(after, before);

        undo();
        EXPECT_EQ(layer().getBooster(), booster);
        EXPECT_EQ(picture(), before);
        EXPECT_EQ(level().remainMove, moves);
        EXPECT_EQ(uiData::skillsNum[skill], 0) << "it is given back, not refunded as well";
        // The same aim on the restored board has to give the same result, which also shows that
        // the booster fires again.
        shoot(aim);
        EXPECT_EQ(picture(), after);
    }
}

TEST_F(Boosters, NothingIsPaidDuringASwapOrAnUndoOrWithABombArmed) {
    start({.board = "r g b", .shots = "O O"});
    shoot(0);
    shoot(10);
    const auto expectRefused = [](std::initializer_list<std::string_view> buttons) {
        // Refilling wipes out what the tap before has paid, so a count below 3 can come just from
        // these buttons. The counts are checked before the 60 frames, which let a swap or an undo
        // finish.
        uiData::skillsNum.fill(3);
        for (const auto button : buttons) tap(button);
        EXPECT_THAT(uiData::skillsNum, Each(3));
        runFrames(60);
    };
    arm(kSwitch, SkillId::Switch);
    expectRefused({kRainbow, kUndo});
    tap(kUndo);
    expectRefused({kUndo, kBomb, kMissile, kLongLine});
    tap(kBomb);
    expectRefused({kUndo, kRainbow, kMissile});
}

TEST_F(Boosters, UndoRefundsAnArmedRainbowAsItWasPaid) {
    uiData::curCoin = 5000;
    start({.board = "r g b", .shots = "r g"});
    // The first tap finds no item and is paid in coins, the second use is paid with an item, and
    // each undo gives back the same kind. An armed booster that is taken back leaves the moves at
    // 20.
    tap(kRainbow);
    undo();
    EXPECT_EQ(uiData::curCoin, 5000);
    arm(kRainbow, SkillId::Rainbow);
    undo();
    EXPECT_EQ(uiData::skillsNum[SkillId::Rainbow], 1);
    EXPECT_EQ(level().remainMove, 20);
    EXPECT_EQ(wordFor(layer().getCannonBubble()->kind) + wordFor(layer().getSpareBubble()->kind), "rg");
}

TEST_F(Boosters, UndoingTheLastMoveTakesTheOfferAway) {
    start({.board = "r g b", .shots = "g b", .moves = 2});
    shoot(0);
    shoot(10);
    ASSERT_TRUE(isShown(kBuyMoves));
    // One undo for each of the two shots. The second brings the level back to its start, so the
    // undo button goes as well.
    undo();
    undo();
    EXPECT_TRUE(!isShown(kBuyMoves) && isShown(kRainbow) && isShown(kSwitch) && !isShown(kUndo));
    EXPECT_EQ(wordFor(layer().getCannonBubble()->kind) + wordFor(layer().getSpareBubble()->kind), "gb");
}

// A column of stripes, of which every shot straight up pops the lowest.
class Combos : public LevelTest {
protected:
    static void startRun(List<int> goals) {
        std::string rows;
        // Stripes of r r and g g g alternate over 14 rows, with row 13, an r, lowest. The shots
        // alternate from r too, so each meets its own colour.
        for (int y = 0; y <= 13; ++y) rows += y % 2 ? ". . . . r r\n" : ". . . . g g g\n";
        start({.board = rows, .shots = "r g r g r g r g r g r g", .comboGoals = goals});
    }

    // Leaves time for the rewards to land.
    static void pop(int turns) {
        for (int i = 0; i < turns; ++i) shoot(0);
        runFrames(200);
    }

    // Leaving out what the pops themselves paid.
    static int rewardCoins() { return uiData::curCoin - uiData::winCoinCollect; }
};

TEST_F(Combos, FourPayCoinsOnceHoweverTheyAreUndone) {
    // 99 as the next goal stays out of reach, so nothing but the first goal pays.
    startRun({4, 99});
    pop(4);
    EXPECT_EQ(rewardCoins(), 50);
    pop(1);
    undo();
    pop(1);
    EXPECT_EQ(rewardCoins(), 50);

    // Takes back the fifth pop and then the fourth, which had met the goal: the count falls to 3
    // and the 50 coins go, until the next pop earns them again.
    undo();
    undo();
    EXPECT_EQ(rewardCoins(), 0);
    EXPECT_EQ(board().comboGoalCount, 3);
    pop(1);
    EXPECT_EQ(rewardCoins(), 50);
}

TEST_F(Combos, CoinsInFlightAreKeptWhenTheLevelIsLeft) {
    startRun({4});
    for (int i = 0; i < 4; ++i) shoot(0);
    ASSERT_LT(rewardCoins(), 50);
    startScene();
    runFrames(2);
    EXPECT_EQ(rewardCoins(), 50);
}

TEST_F(Combos, FiveGiveAMove) {
    startRun({5});
    pop(5);
    // 20 moves less 5 shots plus the 1 given. The undo returns the shot's move and takes the given
    // one, so 16 stands, with 14 in the decks beside the cannon and the spare.
    EXPECT_EQ(level().remainMove, 16);
    const int popped = DataTaskDaily::getTaskCurCount(TaskBoxId::Daily, DailyTaskId::PopBubbles);
    undo();
    EXPECT_EQ(level().remainMove, 16);
    EXPECT_EQ(layer().getDecks().count(), 14);
    EXPECT_EQ(DataTaskDaily::getTaskCurCount(TaskBoxId::Daily, DailyTaskId::PopBubbles), popped)
        << "the bubble that came with the move goes again unpopped";
}

TEST_F(Combos, SixArmARainbowWhichAnUndoCancelsWithoutRefund) {
    startRun({6});
    pop(5);
    const std::string before = picture();
    pop(1);
    ASSERT_EQ(layer().getBooster(), BoosterType::Rainbow);
    undo();
    EXPECT_EQ(layer().getBooster(), BoosterType::None);
    EXPECT_EQ(uiData::skillsNum[SkillId::Rainbow], 0);
    EXPECT_EQ(picture(), before);
    // Five of 20 moves are spent, as before the sixth shot, and that shot's g is back in the
    // cannon.
    EXPECT_EQ(level().remainMove, 15);
    EXPECT_EQ(wordFor(layer().getCannonBubble()->kind), "g");
}

TEST_F(Combos, FeverLastsUntilAShotPopsNothing) {
    startRun({99});
    pop(9);
    EXPECT_FALSE(isShown("SuperFeverEffect"));
    pop(1);
    EXPECT_TRUE(isShown("SuperFeverEffect"));
    // Row 0 is empty at column 0 and has no match beside it, so this bubble stays and ends the
    // run.
    shootInto({0, 0});
    EXPECT_EQ(board().comboCount, 0);
    EXPECT_FALSE(isShown("SuperFeverEffect"));
}

}  // namespace
}  // namespace test
