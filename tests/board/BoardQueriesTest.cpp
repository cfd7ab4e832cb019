// The board's own queries and the operations that no turn of the game reaches: each does what it says on a small
// board, and leaves the turn's records as they were.
#include <set>

#include "board/bubbles/BubbleFruit.h"
#include "board/bubbles/Bubbles.h"
#include "board/bubbles/Targets.h"
#include "engine/render/Sprite.h"
#include "tests/board/LevelTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using BoardQueries = LevelTest;

// Keeps the order of the list, so that the expectations check the order of a walk and not only its
// members.
std::vector<IntVec2> cellsOf(const Board::Bubbles& bubbles) {
    std::vector<IntVec2> cells;
    for (const BubbleSprite* bubble : bubbles) cells.push_back(bubble->cell);
    return cells;
}

// Looks at the colour alone, whatever the type.
bool isRed(const BubbleSprite& bubble) {
    return bubble.kind.color == BubbleColor::Red;
}
bool isNotRed(const BubbleSprite& bubble) {
    return !isRed(bubble);
}

TEST_F(BoardQueries, NeighbourWalksFollowTheTableAndTheFilter) {
    start({.board = "r g b y \n p s r"});
    ASSERT_TRUE(board().fringeNode);
    EXPECT_EQ(board().fringeNode->getParent(), &board());
    EXPECT_EQ(board().fringeNode->getPosition(), board().rootNode->getPosition());

    // Odd rows lie half a cell to the right: from row 1 the upper neighbours are at x and x + 1,
    // from row 0 at x - 1 and x. Cells off the board, such as {-1, 1} and {0, -1}, come back as
    // they are, so a caller must check them before use.
    const struct {
        IntVec2 cell;
        hex::Direction direction;
        IntVec2 neighbour;
    } kPositions[] = {
        {{0, 1}, hex::UpperLeft, {0, 0}},  {{0, 1}, hex::UpperRight, {1, 0}}, {{0, 1}, hex::Left, {-1, 1}},
        {{0, 1}, hex::Right, {1, 1}},      {{0, 1}, hex::LowerLeft, {0, 2}},  {{0, 1}, hex::LowerRight, {1, 2}},
        {{1, 0}, hex::UpperLeft, {0, -1}}, {{1, 0}, hex::LowerLeft, {0, 1}},  {{1, 0}, hex::LowerRight, {1, 1}},
    };
    for (const auto& [cell, direction, neighbour] : kPositions) {
        EXPECT_EQ(Board::getNeighborPos(*board().getBubble(cell), direction), neighbour)
            << testing::PrintToString(cell) << " towards " << direction;
    }

    // The order is upper left, upper right, left, right. The two lower cells are empty and give
    // nothing.
    EXPECT_THAT(cellsOf(board().getNeighborBubbles({1, 1})),
                ElementsAre(IntVec2{1, 0}, IntVec2{2, 0}, IntVec2{0, 1}, IntVec2{2, 1}));
    EXPECT_THAT(cellsOf(board().getNeighborBubbles({1, 1}, isRed)), ElementsAre(IntVec2{2, 1}));
    // The number selects y here, so 0 gives the top row, from which the filter drops the red at
    // {0, 0}.
    EXPECT_THAT(cellsOf(board().getBubblesAtCol(0, isNotRed)),
                ElementsAre(IntVec2{1, 0}, IntVec2{2, 0}, IntVec2{3, 0}));

    // Round the green and the blue: in the order of their walks, nothing twice, neither of the two.
    const Board::Bubbles group = {board().getBubble({1, 0}), board().getBubble({2, 0})};
    // The green gives {0, 0}, {0, 1} and {1, 1}. The blue then adds {3, 0} and {2, 1}; its {1, 1}
    // is already in the list, and each skips the other as a member of the group.
    EXPECT_THAT(cellsOf(board().getNeighborBubbles(group)),
                ElementsAre(IntVec2{0, 0}, IntVec2{0, 1}, IntVec2{1, 1}, IntVec2{3, 0}, IntVec2{2, 1}));
    // The same walk without the reds at {0, 0} and {2, 1}; the rest keep their order.
    EXPECT_THAT(cellsOf(board().getNeighborBubbles(group, isNotRed)),
                ElementsAre(IntVec2{0, 1}, IntVec2{1, 1}, IntVec2{3, 0}));
    EXPECT_THAT(board().getNeighborBubbles(Board::Bubbles{}), IsEmpty());
}

TEST_F(BoardQueries, WalksTakeAFilterOnTheBubbleOrOnItsType) {
    start({.board = "r O g \n O r"});
    std::vector<IntVec2> visited;
    board().doBubbles(isRed, [&](const BubbleSprite& bubble) { visited.push_back(bubble.cell); });
    // The walk begins with the lowest row, so {1, 1} comes before {0, 0}. The rocks below are
    // listed in the same order.
    EXPECT_THAT(visited, ElementsAre(IntVec2{1, 1}, IntVec2{0, 0}));

    const auto isRock = [](BubbleType type) { return type == BubbleType::Rock; };
    EXPECT_THAT(cellsOf(board().getBubbles2(isRock)), ElementsAre(IntVec2{0, 1}, IntVec2{1, 0}));
    // A bubble marked as exploded still stands in its cell, but is passed over both by the
    // predicate and by the plain type. The mark is taken off again at the end.
    board().getBubble({0, 1})->isExploded = true;
    EXPECT_THAT(cellsOf(board().getBubbles2(isRock)), ElementsAre(IntVec2{1, 0}));
    EXPECT_THAT(cellsOf(board().getBubbles2(BubbleType::Rock)), ElementsAre(IntVec2{1, 0}));
    board().getBubble({0, 1})->isExploded = false;
}

TEST_F(BoardQueries, AShotMayLandInTheAirOnlyWhenAskedTo) {
    start({.board = "r o"});
    // The o at {1, 0} takes a shot only when air is allowed. {2, 0} and {0, 1} are empty and lie
    // next to an occupied cell; {0, 2} is empty too but touches nothing, and {-1, 0} is off the
    // board.
    const struct {
        IntVec2 cell;
        bool free, freeOrAir;
    } kCells[] = {
        {{0, 0}, false, false}, {{1, 0}, false, true},  {{2, 0}, true, true},
        {{0, 1}, true, true},   {{0, 2}, false, false}, {{-1, 0}, false, false},
    };
    for (const auto& [cell, free, freeOrAir] : kCells) {
        EXPECT_EQ(board().isValidTargetPos(cell), free) << testing::PrintToString(cell);
        EXPECT_EQ(board().isValidTargetPosOrAir(cell), freeOrAir) << testing::PrintToString(cell);
        // Passing true must agree with isValidTargetPosOrAir in every case.
        EXPECT_EQ(board().isValidTargetPos(cell, true), freeOrAir) << testing::PrintToString(cell);
    }
}

TEST_F(BoardQueries, ABubbleListIsConvertedInPlace) {
    start({.board = "r g y b"});
    // Only the two listed bubbles change, each in its own cell; the green and the blue beside them
    // keep their kinds.
    board().convertBubble(Board::Bubbles{board().getBubble({0, 0}), board().getBubble({2, 0})},
                          BubbleKind::plain(BubbleColor::Purple));
    EXPECT_EQ(picture(), drawn("p g p b"));
    // An empty list is allowed and changes nothing.
    board().convertBubble(Board::Bubbles{}, BubbleKind::plain(BubbleColor::Red));
    EXPECT_EQ(picture(), drawn("p g p b"));
}

// What counts in colour groups, as a match and the rules ask of the table of kinds.
TEST_F(BoardQueries, ARockAndAPaintBucketAloneCountInNoColourGroup) {
    start({.board = "rK r= O g"});
    // Both rK and r= carry the letter for red, yet only the first counts: the whole kind decides,
    // not its colour.
    const std::pair<IntVec2, bool> kCounts[] = {{{0, 0}, true}, {{1, 0}, false}, {{2, 0}, false}, {{3, 0}, true}};
    for (const auto& [cell, counts] : kCounts) {
        const BubbleSprite& bubble = *board().getBubble(cell);
        EXPECT_EQ(bubble.isMatchColor(), counts) << cellWord(bubble.kind);
    }
}

TEST_F(BoardQueries, OnlyARockOrAFrogHasASkinToGiveBack) {
    start({.board = "O Q g"});
    const struct {
        IntVec2 cell;
        BubbleType seen;  // By the snapshot.
        int skin;
        // The expected skin levels. As the level is 0 before each undo, a 0 here means that the
        // undo left the bubble alone, as it does with the plain green and its recorded 5.
        int afterUndo, afterFrogUndo;
    } kSteps[] = {
        {{0, 0}, BubbleType::Rock, 2, 2, 2},
        {{1, 0}, BubbleType::Frog, 1, 1, 1},
        {{2, 0}, BubbleType::Simple, 5, 0, 0},
        // The cell holds a rock now, not the frog that was seen there.
        {{0, 0}, BubbleType::Frog, 1, 1, 0},
    };
    for (const auto& [cell, seen, skin, afterUndo, afterFrogUndo] : kSteps) {
        BubbleSprite& bubble = *board().getBubble(cell);
        const BubbleData step{.cell = cell, .kind = {seen, BubbleColor::None}, .skin = skin};
        bubble.skinLevel = 0;
        board().UndoBubbleSkin(step);
        EXPECT_EQ(bubble.skinLevel, afterUndo) << testing::PrintToString(cell);
        // Zeroed again, so that what the first undo restored cannot pass for the work of the
        // second.
        bubble.skinLevel = 0;
        // In the last step this leaves 0 where UndoBubbleSkin put 1: a frog's record is not
        // applied to the rock that now stands in the cell.
        board().UndoFrogBubbleSkin(step);
        EXPECT_EQ(bubble.skinLevel, afterFrogUndo) << testing::PrintToString(cell);
    }
}

TEST_F(BoardQueries, AFrogsMealsAreCountedAndGivenBack) {
    start({.board = "Q g g"});
    auto& frog = dynamic_cast<BubbleFrog&>(*board().getBubble({0, 0}));
    EXPECT_EQ(frog.swallowed, 0);
    // The counts go up and down because undoSkin sets the number of meals outright: after 2, a 0
    // gives 0, and after 5, a 1 gives 1. The skin follows the same number.
    for (const int count : {2, 0, 5, 1}) {
        frog.undoSkin(count);
        EXPECT_EQ(frog.swallowed, count);
        EXPECT_EQ(frog.skinLevel, count);
    }
}

TEST_F(BoardQueries, CellsCanBeSwappedWithOrWithoutMovingTheBubbles) {
    start({.board = "r g b"});
    BubbleSprite& red = *board().getBubble({0, 0});
    BubbleSprite& blue = *board().getBubble({2, 0});
    const engine::Vec2 redAt = red.getPosition(), blueAt = blue.getPosition();
    // With false only the cells change hands, and the nodes stay where they were drawn.
    board().swapBubbles(red, blue, false);
    EXPECT_EQ(picture(), drawn("b g r"));
    EXPECT_EQ(red.getPosition(), redAt);
    EXPECT_EQ(blue.getPosition(), blueAt);

    // The target cell is empty, so the red just leaves {2, 0} for {3, 0}.
    board().swapBubble(red, {3, 0}, false);
    EXPECT_EQ(picture(), drawn("b g . r"));
    EXPECT_EQ(red.getPosition(), redAt);
    // By default the nodes move too, to places worked out from their new cells. Exchanging the old
    // positions would not do: the blue is still drawn at {2, 0} and the red at {0, 0}, though
    // their cells are now {0, 0} and {3, 0}.
    board().swapBubbles(red, blue);
    EXPECT_EQ(picture(), drawn("r g . b"));
    EXPECT_EQ(red.getPosition(), board().getBubblePosUnderRoot({0, 0}));
    EXPECT_EQ(blue.getPosition(), board().getBubblePosUnderRoot({3, 0}));
}

TEST_F(BoardQueries, ABossStandsHalfwayDownTheRowsThatItCovers) {
    start({.board = "r"});
    const struct {
        BubbleType type;
        // In units of rowHeight. It is subtracted from y, as y grows upwards.
        float rowsLower;
    } kBosses[] = {{BubbleType::WhiteBoss3, 0.5f},
                   {BubbleType::WhiteBoss4, 1},
                   {BubbleType::WhiteBoss7, 0},
                   {BubbleType::Fox, 0},
                   {BubbleType::BossChild, 0}};
    // One even and one odd row, since odd rows are shifted sideways.
    for (const IntVec2 cell : {IntVec2{3, 2}, IntVec2{4, 3}}) {
        for (const auto& [type, rowsLower] : kBosses) {
            SCOPED_TRACE(factsOf(type).name);
            const engine::Vec2 lower{0, rowsLower * Board::rowHeight};
            const engine::Vec2 expected = board().getBubblePosUnderRoot(cell) - lower;
            EXPECT_LT(board().getBubblePosUnderRoot(cell, type).distanceTo(expected), 0.001f);
        }
    }
}

TEST_F(BoardQueries, AGivenSnapshotIsKeptOnlyWhileAShotsTurnHasNone) {
    start({.board = "g g b y", .shots = "r"});
    // The board as it stands plus one red at {5, 3} that does not exist, by which this snapshot
    // can be told from a real one.
    BoardSnapshot imagined = board().takeSnapshot();
    imagined.push_back({.cell = {5, 3}, .kind = BubbleKind::plain(BubbleColor::Red)});

    // Between turns the newest record is the board as it stands.
    board().setAllStepBubbleInfo(imagined);
    EXPECT_THAT(board().getAllStepBubbleInfo(), IsEmpty());

    tapAt(aimAt(angleInto({4, 0})));
    // While the shot is moving, its turn has no record yet, which is the only time a given
    // snapshot is accepted.
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(board().movingCount); }));
    board().setAllStepBubbleInfo(imagined);
    // The four bubbles that the board held before the shot drop out of the answer, which leaves
    // the invented red.
    EXPECT_THAT(board().getAllStepBubbleInfo(), ElementsAre(imagined.back()));
    // A second snapshot is ignored, as the first already fills the turn's place.
    board().setAllStepBubbleInfo(board().takeSnapshot());
    EXPECT_THAT(board().getAllStepBubbleInfo(), ElementsAre(imagined.back()));

    // The turn's own record takes the place of the one given.
    settle();
    ASSERT_TRUE(board().hasBubble({4, 0}));
    // Once the turn has ended, only the bubble that landed is reported, and the invented one is
    // gone.
    EXPECT_THAT(board().getAllStepBubbleInfo(),
                ElementsAre(BubbleData{.cell = {4, 0}, .kind = board().getBubble({4, 0})->kind}));
}

TEST_F(BoardQueries, APendingGroupLosesBubblesByIndexAndByPredicate) {
    start({.board = "r g b y"});
    BubbleList group(BubbleListKind::Match);
    // Each delay equals the bubble's x, so the list of delays shows which bubbles are left.
    for (int x = 0; x < 4; ++x) group.add(board().getBubble({x, 0}), static_cast<float>(x));
    const auto delays = [&] {
        std::vector<float> left;
        for (const auto& entry : group.entries) left.push_back(entry.delay);
        return left;
    };
    // Indexes outside the list, here one past the end and one before the start, are ignored.
    group.removeAt(4);
    group.removeAt(-1);
    EXPECT_THAT(delays(), ElementsAre(0, 1, 2, 3));
    group.removeAt(1);
    EXPECT_THAT(delays(), ElementsAre(0, 2, 3));
    // The predicate names the bubbles to remove, not those to keep. Of the delays 0, 2 and 3 only
    // that of the blue, 2, remains.
    group.remove([](const BubbleSprite* bubble) { return bubble->kind.color != BubbleColor::Blue; });
    EXPECT_THAT(delays(), ElementsAre(2));
    EXPECT_EQ(group.entries.front().bubble, board().getBubble({2, 0}));
    group.remove(*board().getBubble({2, 0}));
    EXPECT_THAT(delays(), IsEmpty());
}

TEST_F(BoardQueries, AGroupKnowsTheColourOfItsMatchAndCanBeCopied) {
    start({.board = "r r b", .shots = "r"});
    tapAt(aimAt(angleInto({0, 1})));
    // The group is examined while it is still pending, so everything about it is checked before
    // settle lets the pop finish.
    ASSERT_TRUE(runUntil([] { return !board().bubbleLists.empty(); }));
    const BubbleList& match = *board().bubbleLists.front();
    EXPECT_EQ(match.kind, BubbleListKind::Match);
    EXPECT_EQ(match.color, BubbleColor::Red);

    const auto copy = match.clone();
    EXPECT_NE(copy.get(), &match);
    EXPECT_EQ(copy->kind, match.kind);
    EXPECT_EQ(copy->color, match.color);
    EXPECT_EQ(copy->score, match.score);
    ASSERT_EQ(copy->count(), match.count());
    // The copy has entries of its own, but they point to the same bubbles; no bubble is
    // duplicated.
    for (int i = 0; i < match.count(); ++i) {
        EXPECT_EQ(copy->entries[i].bubble, match.entries[i].bubble);
        EXPECT_EQ(copy->entries[i].delay, match.entries[i].delay);
    }
    settle();
    EXPECT_EQ(picture(), drawn(". . b"));

    // The number asks for room and is not a length, so count stays 0. Zero and negative requests
    // are accepted and still leave room for at least 8 entries.
    for (const auto& [asked, room] : {std::pair{20, 20u}, {0, 8u}, {-3, 8u}}) {
        const BubbleList empty(asked);
        EXPECT_EQ(empty.kind, BubbleListKind::Match);
        EXPECT_EQ(empty.color, BubbleColor::None);
        EXPECT_EQ(empty.score, 0);
        EXPECT_EQ(empty.count(), 0);
        EXPECT_GE(empty.entries.capacity(), room) << asked;
    }
}

TEST_F(BoardQueries, AnUndoCanTakeABubbleAwayAndLeaveItToTheCaller) {
    start({.board = "r g b"});
    BubbleSprite& green = *board().getBubble({1, 0});
    // With true the bubble leaves its cell and its parent but is not destroyed.
    board().ShowRemoveBubble({.cell = {1, 0}, .kind = green.kind}, true);
    EXPECT_EQ(picture(), drawn("r . b"));
    EXPECT_FALSE(green.getParent());
    EXPECT_FALSE(green.isDestroyed);
    EXPECT_EQ(green.cell, IntVec2::MINUS_ONE);
    // The bubble is now the caller's to dispose of, and the board will not do it.
    green.recycle();

    // An empty cell has nothing to give.
    board().ShowRemoveBubble({.cell = {1, 0}, .kind = green.kind}, true);
    // Without the flag the cell is emptied as well, and nothing is left for the caller to recycle.
    board().ShowRemoveBubble({.cell = {0, 0}, .kind = BubbleKind::plain(BubbleColor::Red)});
    EXPECT_EQ(picture(), drawn(". . b"));
}

TEST_F(BoardQueries, TheBoardRecordsItsFieldTheLandingsRingAndTheSpider) {
    start({.board = "r g b y", .shots = "p"});
    EXPECT_EQ(board().spawnManager, SpawnManager::getInstance());
    // -1 in both stands for a board without a spider.
    EXPECT_EQ(board().spiderX, -1);
    EXPECT_EQ(board().spiderY, -1);
    EXPECT_GT(board().targetIconSize.width, 0);

    shootInto({1, 1});
    // {1, 1} touches {1, 0} and {2, 0} above it and nothing else, which makes a ring of 2.
    EXPECT_EQ(board().hitRingSize, 2);
    // The index tells the side: 2 is the top, 0 the left and 3 the line at height 0. The left one
    // lies a radius inside the field, where the centre of a bubble that touches the side would be.
    const Line& top = board().wallLines[2];
    EXPECT_FLOAT_EQ(top.start.y, board().rootNode->getWorldPosition().y - Board::bubbleRadius);
    EXPECT_FLOAT_EQ(top.end.y, top.start.y);
    EXPECT_FLOAT_EQ(board().wallLines[0].start.x, uiData::Ins().playOrigin.width + Board::bubbleRadius);
    EXPECT_FLOAT_EQ(board().wallLines[3].start.y, 0);

    start({.board = ". . S \n . . r", .mode = LevelMode::Spider});
    // S is the third word of the first row, hence x 2 and y 0.
    EXPECT_EQ(board().spiderX, 2);
    EXPECT_EQ(board().spiderY, 0);
}

TEST_F(BoardQueries, AFoxCarriesAHiddenCoinOfItsColour) {
    start({.board = "r"});
    BubbleSprite& fox = SpawnManager::getInstance()->spawnBubbleSprite(BubbleType::Fox, BubbleColor::Red, board());
    engine::Sprite* coin = nullptr;
    // The coin is recognised by being the hidden sprite among the children of the image.
    for (const auto& child : fox.imageNode->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()); sprite && !sprite->isVisible()) coin = sprite;
    }
    ASSERT_TRUE(coin);
    EXPECT_FLOAT_EQ(coin->getScale().x, Board::bubbleScale);
    // Pictures may share one texture, so the corner where each begins is compared too.
    const auto shows = [&](std::string_view name) {
        const engine::Picture expected = engine::Picture::find(name);
        return coin->getPicture().texture == expected.texture && coin->getPicture().uvMin == expected.uvMin;
    };
    EXPECT_TRUE(shows("bubbles/hong.png"));
    // The coin must follow the colour of the fox while staying hidden.
    fox.changeColor(BubbleColor::Blue);
    EXPECT_TRUE(shows("bubbles/lan.png"));
    EXPECT_FALSE(coin->isVisible());
    // This fox was never put into a cell, so the test recycles it itself.
    fox.recycle();
}

TEST_F(BoardQueries, BubblesWhoseWorkOutlastsAFrameHaveTokensOfTheirOwn) {
    start({.board = "r"});
    SpawnManager& factory = *SpawnManager::getInstance();
    std::set<const cc::NullClass*> tokens;
    // The class is a template parameter so that token can be reached through the cast, which
    // throws if the factory built another class for the type.
    const auto tokenOf = [&]<class Kind>(BubbleType type) {
        auto& bubble = dynamic_cast<Kind&>(factory.spawnBubbleSprite(type, BubbleColor::Green, board()));
        tokens.insert(bubble.token.get());
        // The bubble is the sole owner at this point; the set holds bare addresses and does not
        // add to the count.
        EXPECT_EQ(bubble.token.use_count(), 1);
        bubble.recycle();
    };
    // The type cannot be deduced from the arguments, so the call operator has to be named to pass
    // it.
    tokenOf.operator()<BubbleWhiteChick>(BubbleType::WhiteChick);
    tokenOf.operator()<BubbleWhiteBird>(BubbleType::WhiteBird);
    tokenOf.operator()<BubbleFeather>(BubbleType::Feather);
    tokenOf.operator()<BubbleBirdEgg>(BubbleType::BirdEgg);
    tokenOf.operator()<BubbleColorBucket>(BubbleType::ColorBucket);
    // Five kinds and five different addresses: no two of them share a token.
    EXPECT_EQ(tokens.size(), 5u);
    EXPECT_FALSE(tokens.contains(nullptr));
}

TEST_F(BoardQueries, AFruitComesBackFromItsPoolInItsNewColour) {
    start({.board = "r"});
    SpawnManager& factory = *SpawnManager::getInstance();
    const auto shows = [](const BubbleFruit& fruit, std::string_view name) {
        const engine::Picture expected = engine::Picture::find(name);
        return fruit.imageNode->getPicture().texture == expected.texture &&
               fruit.imageNode->getPicture().uvMin == expected.uvMin;
    };
    // Until one is new, and the pool is empty.
    std::vector<BubbleFruit*> held;
    // Ends when a spawn leaves the pool's count unchanged, which means that the fruit was newly
    // made. With two in the pool the count goes 2, 1, 0, 0 and three fruits are held. The -1 lets
    // the first round run even with an empty pool.
    for (int pooled = -1; pooled != factory.getPooledCount();) {
        pooled = factory.getPooledCount();
        held.push_back(&factory.spawnFruit(BubbleColor::Red, board()));
    }
    BubbleFruit& red = *held.back();
    held.pop_back();
    EXPECT_EQ(red.colour, BubbleColor::Red);
    EXPECT_EQ(red.imageNode->getParent(), &red);
    EXPECT_TRUE(shows(red, "bubbles/hong.png"));
    // The pool was empty, so this is now the one fruit in it and the next spawn has to return it.
    red.onDestroy();

    BubbleFruit& green = factory.spawnFruit(BubbleColor::Green, board());
    EXPECT_EQ(&green, &red);
    EXPECT_TRUE(shows(green, "bubbles/lv.png"));
    // The mark left by onDestroy must be cleared when the fruit is used again.
    EXPECT_FALSE(green.isDestroyed);
    green.onDestroy();
    for (BubbleFruit* fruit : held) fruit->onDestroy();
}

TEST_F(BoardQueries, TheTopWallsMarkerRisesWithTheBoard) {
    std::string rows = "g g g g g g\n";
    // With the top row this makes 30 rows, enough for the board to stand raised from the start.
    for (int y = 1; y < 30; ++y) rows += ". . . . . b\n";
    start({.board = rows});
    const float rise = board().getPosition().y;
    EXPECT_GT(rise, 0);
    // The marker lies a fixed distance above the board's own height, so taking off the rise must
    // always give the same number.
    EXPECT_FLOAT_EQ(board().topWallMarker->getPosition().y - rise, 1125 + uiData::boardOffY);

    // Once it stands at its height, nothing more is to come.
    int completions = 0;
    // Already in place, so the callback runs within the call itself and the board is not marked
    // busy.
    board().doInitialScrolling([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(board().itemBusy);

    // Lowered, it rises again, and says so when it is there.
    board().setPositionY(0);
    // The marker is lowered separately, to the place that belongs to a board at height 0.
    board().topWallMarker->setPositionY(1125 + uiData::boardOffY);
    board().doInitialScrolling([&] { ++completions; });
    // This time the callback is held back until the board arrives, and itemBusy is set while it
    // rises.
    EXPECT_TRUE(board().itemBusy);
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(runUntil([&] { return completions == 2; }));
    EXPECT_FLOAT_EQ(board().getPosition().y, rise);
    EXPECT_FLOAT_EQ(board().topWallMarker->getPosition().y - rise, 1125 + uiData::boardOffY);
}

TEST_F(BoardQueries, ASpidersBurstIsCountedWhileItRuns) {
    start({.board = ". . . . . S \n . . . . . r \n . . . . . . g b y r g", .mode = LevelMode::Spider});
    // No shot is fired: the flag goes up and comes down again by itself after start, and
    // movingCount is not zero in between.
    ASSERT_TRUE(runUntil([] { return board().popBatchCounted; }));
    EXPECT_TRUE(board().movingCount);
    ASSERT_TRUE(runUntil([] { return !board().popBatchCounted; }));
    settle();
}

TEST_F(BoardQueries, TheFactoryPacksAKindAndEveryScoreLabelShowsItsScore) {
    start({.board = "g"});
    SpawnManager& factory = *SpawnManager::getInstance();
    BubbleSprite& bubble = factory.spawnBubbleSprite(BubbleType::Rock, BubbleColor::Blue, board());
    EXPECT_EQ(bubble.kind.type, BubbleType::Rock);
    EXPECT_EQ(board().addBubble(bubble, {3, 0}), &bubble);
    // For this number the factory falls back to a plain bubble of the colour asked for.
    EXPECT_EQ(factory.spawnBubbleSprite(BubbleType{40}, BubbleColor::Yellow, board()).kind,
              BubbleKind::plain(BubbleColor::Yellow));

    // More than the pool holds, so that the last ones are new.
    std::vector<engine::BitmapLabel*> labels;
    // Twenty labels, with scores from 10 to 29, all held at once so that none can be reused within
    // the loop.
    for (int score = 10; score < 30; ++score) {
        labels.push_back(&factory.spawnScoreLabel(score, BubbleColor::Red));
        EXPECT_EQ(labels.back()->getString(), std::to_string(score));
    }
    for (engine::BitmapLabel* label : labels) factory.returnScoreLabel(*label);
    // The label returned first is handed out first, and must show 7 in place of its old 10.
    EXPECT_EQ(&factory.spawnScoreLabel(7, BubbleColor::Green), labels.front());
    EXPECT_EQ(labels.front()->getString(), "7");
}

TEST_F(BoardQueries, BonusTimeStartsAndEndsOnlyOnceALevelIsWon) {
    start({.board = "g g b"});
    EXPECT_FALSE(board().ShowTaskAni());
    // The steps build on each other. Starting does nothing until the level has ended; ending does
    // nothing while _isEnded is false, so the bonus time begun in the second step lasts through
    // the third and stops in the fourth.
    const struct {
        void (Board::*step)();
        bool isEnded;
        bool isBonusTime;  // Afterwards.
    } kSteps[] = {
        {&Board::startBonusTime, false, false},
        {&Board::startBonusTime, true, true},
        {&Board::endBonusTime, false, true},
        {&Board::endBonusTime, true, false},
    };
    for (const auto& [step, isEnded, isBonusTime] : kSteps) {
        GameState::_isEnded = isEnded;
        (board().*step)();
        EXPECT_EQ(GameState::_isBonusTime, isBonusTime) << isEnded;
    }
    // The state is static and would otherwise carry over into the next test.
    GameState::_isEnded = false;
}

}  // namespace
}  // namespace test

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BoardLists, FindByPredicate) {
    // The two sevens show that find stops at the first match, while findAll takes both and keeps
    // their order.
    const List<int> numbers = {4, 7, 9, 7, 2};
    const struct {
        int above;
        int index, found;
        std::vector<int> all;
    } kSearches[] = {
        {5, 1, 7, {7, 9, 7}},
        {8, 2, 9, {9}},
        {0, 0, 4, {4, 7, 9, 7, 2}},
        {9, -1, -5, {}},
    };
    for (const auto& [above, index, found, all] : kSearches) {
        const auto matches = [above](int n) { return n > above; };
        // A value that is not in the list. When nothing is above 9, find returns -1 and must leave
        // it as it was.
        int out = -5;
        EXPECT_EQ(numbers.find(matches, &out), index) << above;
        EXPECT_EQ(out, found) << above;
        EXPECT_EQ(numbers.find(matches), index) << above;

        // Starts with an element of its own, to show that findAll appends. Its result counts only
        // what it added: above 5 it is 3, while the list then holds 4.
        List<int> collected = {100};
        EXPECT_EQ(numbers.findAll(matches, collected), std::ssize(all)) << above;
        List<int> expected = {100};
        expected.insert(expected.end(), all.begin(), all.end());
        EXPECT_EQ(collected, expected) << above;
    }
    int untouched = -5;
    // On an empty list even a predicate that accepts everything finds nothing.
    EXPECT_EQ(List<int>{}.find([](int) { return true; }, &untouched), -1);
    EXPECT_EQ(untouched, -5);
}

}  // namespace
