// Random shots, boosters and undos on random boards of every kind and mode. PIPWICK_RANDOM_BOARDS sets how many boards
// each mode gets, for a long run under the sanitizers.
#include <cstdlib>

#include "engine/base/Random.h"
#include "tests/board/LevelTest.h"

namespace test {
namespace {

// Plays levels built from a seed and checks after the shots that the board still adds up. The test
// calls play() once per seed, which reseeds random_, draws a board and then alternates takeTurn()
// and fidget() until the level ends, the moves run out or an expectation fails. Both finish
// through comeToRest(), which waits for stillness before it compares bubbles, queue and pool,
// since those counts need not agree in mid-flight. Drawing each of the test's own choices from
// random_ lets a failing seed and mode repeat them.
class RandomPlay : public LevelTest, public testing::WithParamInterface<LevelMode> {
protected:
    // What an undo must bring back.
    struct Position {
        BoardSnapshot bubbles;
        // The queue is compared by length alone, so an undo that brought back other colours there
        // would pass.
        int moves, rescued, comboGoalCount, upcoming;
    };

    static Position position() {
        return {board().takeSnapshot(), level().remainMove, level().targetReality, board().comboGoalCount,
                static_cast<int>(upcoming().size())};
    }

    // Cannon and spare may be empty near the end of a level. Their nulls are dropped, so the size
    // is the number of real bubbles still to be shot.
    static std::vector<const BubbleSprite*> upcoming() {
        std::vector<const BubbleSprite*> queue{layer().getCannonBubble(), layer().getSpareBubble()};
        std::erase(queue, nullptr);
        queue.insert(queue.end(), layer().getDecks().begin(), layer().getDecks().end());
        return queue;
    }

    char pick(std::string_view letters) { return letters[random_.below(static_cast<int>(letters.size()))]; }

    // One word in eight is an empty cell, and percentSpecial applies to the rest. At 40 that makes
    // 12.5% empty, 35% special and 52.5% plain. A third of the special ones carry a colour as
    // well.
    std::string randomWord(int percentSpecial) {
        const std::string color(1, pick("rgyb"));
        if (random_.below(8) == 0) return ".";
        if (random_.below(100) >= percentSpecial) return color;
        if (random_.below(3) == 0) return random_.below(2) ? color + pick("#@~") : pick("KH=") + color;
        return {pick("C347O*QWLBM+N?ToVEXD")};
    }

    // Bosses and foxes that find their cells taken are refused, and what hangs from nothing falls at the start.
    std::string randomBoard(LevelMode mode) {
        const int percentSpecial = 10 + random_.below(50);
        // Five to twelve rows for a spider, five to eighteen otherwise.
        std::vector<std::vector<std::string>> rows(5 + random_.below(mode == LevelMode::Spider ? 8 : 14));
        for (int y = 0; auto& row : rows) {
            for (int x = hex::rowLength(y++); x > 0; --x) row.push_back(randomWord(percentSpecial));
        }
        // Blanks the cells around a big bubble before placing it, so that it is not refused.
        // Nothing checks bounds here: the cell must lie inside the rows already drawn.
        const auto makeRoom = [&](IntVec2 cell, std::string word) {
            for (const IntVec2 near : hex::neighbors(cell)) rows[near.y][near.x] = ".";
            rows[cell.y][cell.x] = word;
        };
        // Five or six rows put the boss in row 3, seven or more in row 5, so there is a row below
        // it in either case.
        makeRoom({1 + random_.below(8), std::ssize(rows) > 6 ? 5 : 3}, {pick("37")});
        if (mode == LevelMode::Spider) rows[0][5] = "S";
        // Foxes go in last, so nothing overwrites them and the two targets stay reachable. On a
        // short board the second fox blanks (6, 3) and (7, 3), and may take the boss with them.
        if (mode == LevelMode::Fox) {
            makeRoom({2, 1}, "F");
            makeRoom({7, 2}, "F");
        }
        std::string text;
        for (const auto& row : rows) {
            for (const std::string& word : row) text += word + " ";
            text += "\n";
        }
        return text;
    }

    static bool isHolder(const BubbleSprite& bubble) {
        if (GetParam() == LevelMode::Spider) return bubble.kind.type == BubbleType::SpiderWhite;
        return GetParam() == LevelMode::Fox ? bubble.kind.type == BubbleType::Fox : bubble.cell.y == 0;
    }

    // Spreads from the holders to their neighbours, using the list as its own work queue: it grows
    // while the loop runs, hence the index and the fresh count() each time. The contains() check
    // keeps duplicates out and lets the loop end.
    static void expectAllHeld() {
        Board::Bubbles held = board().getBubbles(isHolder);
        for (int i = 0; i < held.count(); ++i) {
            for (BubbleSprite* neighbor : board().getNeighborBubbles(held[i]->cell)) {
                if (!held.contains(neighbor)) held.push_back(neighbor);
            }
        }
        EXPECT_EQ(held.count(), board().getAllBubbles().count()) << "something hangs unheld:" << picture();
    }

    static void expectEachInOnePlace() {
        const auto queue = upcoming();
        std::set<const Fallable*> placed(queue.begin(), queue.end());
        EXPECT_EQ(placed.size(), queue.size());
        for (const BubbleSprite* bubble : board().getAllBubbles()) {
            SCOPED_TRACE(wordFor(bubble->kind));
            // insert() fails for a bubble that is also in the queue or sits in two cells.
            EXPECT_TRUE(placed.insert(bubble).second && board().holds(*bubble));
            EXPECT_EQ(bubble->getParent(), board().rootNode);
            EXPECT_TRUE(bubble->isVisible() && bubble->getOpacity() == 255 && !bubble->isExploded);
            EXPECT_NEAR(bubble->getScale().x, Board::bubbleScale, 0.01);
            const auto home = board().getBubblePosUnderRoot(bubble->cell, bubble->kind.type);
            EXPECT_LT(bubble->getPosition().distanceTo(home), 0.5);
        }
        for (const Fallable* bubble : placed) EXPECT_FALSE(bubble->isDestroyed);

        const auto& made = SpawnManager::getInstance()->getMade();
        const int pooled = SpawnManager::getInstance()->getPooledCount();
        // An armed rainbow or bomb is a made bubble that is neither on the board nor in the queue,
        // so it is counted apart.
        const int armed = layer().getBooster() == BoosterType::Rainbow || layer().getBooster() == BoosterType::Bomb;
        EXPECT_EQ(std::ranges::count(made, true, &Fallable::isDestroyed), pooled);
        // With 40 placed, none armed and 5 pooled, 45 must have been made. A larger number made
        // means a bubble was lost on the way.
        EXPECT_EQ(std::ssize(placed) + armed + pooled, std::ssize(made));
        EXPECT_EQ(std::ssize(queue) + armed, level().remainMove) << "there is a bubble for every move";
    }

    // Until nothing has moved for a second.
    static void comeToRest() {
        int stillFor = 0;
        ASSERT_TRUE(runUntil([&] {
            const bool isBusy = board().movingCount || board().effectCount || board().fallingCount ||
                                board().itemBusy || GameState::_state != TurnState::Ready;
            // One busy frame starts the count again, so a short lull between a burst and the fall
            // after it does not pass for rest.
            stillFor = isBusy ? 0 : stillFor + 1;
            return stillFor > 70 || GameState::_isEnded;
        })) << picture();
        if (GameState::_isEnded) return;
        expectAllHeld();
        expectEachInOnePlace();
    }

    void takeTurn() {
        if (const int choice = random_.below(16); choice < 4) {
            constexpr std::string_view kButtons[] = {kSwitch, kRainbow, kBomb, kMissile};
            // Refilled before the press, so a booster is not missing for want of stock.
            uiData::skillsNum.fill(5);
            tap(kButtons[choice]);
            settle();
        }
        // Taken after the booster is armed and before the shot, so the undo has to give the
        // booster back too.
        const Position before = position();
        const BoosterType booster = layer().getBooster();
        shoot(random_.between(-69, 69));
        // Some shots follow at once, into whatever is still wobbling, growing or falling.
        if (random_.below(3) == 0) return;
        comeToRest();
        if (GameState::_isEnded || !isShown(kUndo) || random_.below(3) != 0) return;

        undo();
        // A spider's board goes on bursting at the walls.
        if (GetParam() != LevelMode::Spider) {
            const Position after = position();
            EXPECT_TRUE(after.bubbles == before.bubbles) << drawBoard(before.bubbles) << "\nbecame" << picture();
            EXPECT_EQ(after.moves, before.moves);
            EXPECT_EQ(after.upcoming, before.upcoming);
            EXPECT_EQ(after.rescued, before.rescued);
            EXPECT_EQ(after.comboGoalCount, before.comboGoalCount);
            EXPECT_EQ(layer().getBooster(), booster);
        }
        comeToRest();
    }

    // Presses and shoots without waiting for anything.
    void fidget() {
        constexpr std::string_view kButtons[] = {kSwitch, kRainbow, kBomb, kMissile, kUndo, kUndo, kUndo};
        for (int press = 0; press < 30; ++press) {
            if (GameState::_isEnded) return;
            uiData::skillsNum.fill(5);
            const size_t choice = random_.below(16);
            // Seven of the sixteen choices are buttons, three of them undo. The other nine shoot.
            if (choice >= std::size(kButtons)) {
                // Above the buttons of the offer of more moves.
                tapAt(layer().getCannonPos() + Math::getVector(random_.between(-40, 40)) * 500);
            } else if (isShown(kButtons[choice])) {
                tap(kButtons[choice]);
            }
            runFrames(random_.below(25));
        }
        comeToRest();
    }

    void play(int seed) {
        random_ = engine::Random(seed);
        const LevelMode mode = GetParam();
        const int targets = mode == LevelMode::Spider ? 1 : mode == LevelMode::Fox ? 2 : 3 + random_.below(8);
        start({.board = randomBoard(mode), .mode = mode, .moves = 15, .targets = targets, .comboGoals = {5, 6, 4}});
        // A failure stops the play, as later turns on a broken board would only repeat it.
        while (!GameState::_isEnded && level().remainMove > 0 && !HasFailure()) {
            random_.below(8) == 0 ? fidget() : takeTurn();
        }
        if (!HasFailure()) {
            EXPECT_TRUE(runUntil([] { return isShown("LayerLevelWin") || isShown(kBuyMoves); })) << picture();
        }
    }

private:
    engine::Random random_;
};

TEST_P(RandomPlay, KeepsTheBoardSound) {
    const char* wanted = std::getenv("PIPWICK_RANDOM_BOARDS");
    const int boards = wanted ? std::atoi(wanted) : 12;
    for (int seed = 0; seed < boards && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // Seeds of one mode lie five apart, with the mode's number added in between: seed 3 of a
        // mode numbered 2 plays 17.
        play(seed * 5 + static_cast<int>(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Values(LevelMode::Rescue, LevelMode::Feathers, LevelMode::Spider, LevelMode::Fox,
                                         LevelMode::BirdRescue));

}  // namespace
}  // namespace test
