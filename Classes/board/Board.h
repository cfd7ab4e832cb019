// The grid of bubbles, and everything that happens on it from the shot to the end of the turn.
//
// The board never blocks. Whatever must end before the turn goes on holds one of its busy counts, and update() waits.
// In the names below a "col" is a row. Each concern has a source file of its own, named beside its heading.
#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "board/BoardListener.h"
#include "board/BubbleList.h"
#include "board/BusyCount.h"
#include "board/GameState.h"
#include "board/geometry/Line.h"
#include "board/level/Level.h"
#include "engine/scene/Scene.h"
#include "rules/Grid.h"
#include "rules/Hex.h"

class BubbleFruit;
class BubbleTornado;
class SpawnManager;

// The dotted line's corners, from the cannon on. A leg that does not bounce is the last.
struct AimGuide {
    // Where the line bounces off the top, if it does.
    enum class TopBounce { None, First, Second };

    float angle = 0;
    engine::Vec2 p1, p2, p3;
    bool p1Bounces = false;
    bool p2Bounces = false;
    TopBounce top = TopBounce::None;
};

// One bubble of a snapshot.
struct BubbleData {
    // In the difference of two snapshots: what must happen to undo it.
    enum class Flag : uint8_t { TakeAway, PutBack };

    Flag flag = Flag::TakeAway;
    IntVec2 cell;
    BubbleKind kind;
    BubbleType overlay = BubbleType::None;
    int skin = 0;  // Negated, in a difference, for a frog that has only swallowed a shot.

    bool operator==(const BubbleData&) const = default;
};

using BoardSnapshot = List<BubbleData>;

// Where a shot landed.
using hitBubbleD = IntVec2;

class Board : public engine::Layer {
public:
    using Bubbles = List<BubbleSprite*>;

    static constexpr float bubbleRadius = hex::kRadius;
    static constexpr float rowHeight = hex::kRowHeight;
    // Bubbles are drawn 80 points wide.
    static constexpr float bubbleScale = 2 * hex::kRadius / 80;
    static constexpr float hitMargin = 0.12f * 2 * hex::kRadius;
    static constexpr float kMaxAimAngle = 70;
    // A match spreads in waves; every bubble further out than this pops with the last.
    static constexpr int kLastWave = 10;
    // On a bubble: the turn is waiting for this action, or for the bubble to be where it leads.
    static constexpr int kErrandTag = 2101;

    // --- Set-up and cells (Board.cpp).

    Board();
    // Places the root of the bubbles and the frame round the field.
    bool init() override;
    // The screen's stage must exist: the walls go there.
    void initWithLevel(Level& level, BoardListener& playLayer);
    void startLevel();

    // Null for an empty cell, and for one that does not exist.
    BubbleSprite* getBubble(IntVec2 cell) const;
    bool hasBubble(IntVec2 cell) const { return getBubble(cell); }
    bool holds(const BubbleSprite& bubble) const { return getBubble(bubble.cell) == &bubble; }
    bool hasNeighborBubble(IntVec2 cell) const;
    // Whether a shot may land there. With `orAir`, isValidTargetPosOrAir() answers instead.
    bool isValidTargetPos(IntVec2 cell, bool orAir = false) const;
    // Also in the place of a bubble that shots pass through.
    bool isValidTargetPosOrAir(IntVec2 cell) const;

    // When a cell that it needs is taken or does not exist, the bubble is pooled instead, and the result is null.
    BubbleSprite* addBubble(BubbleSprite& bubble, IntVec2 cell);
    BubbleSprite* addBubble(BubbleKind kind, IntVec2 cell);
    BubbleSprite* convertBubble(BubbleSprite& bubble, BubbleKind kind);
    void convertBubble(const List<BubbleSprite*>& bubbles, BubbleKind kind);
    // With `keep` the caller sees to the bubble's end; otherwise it is destroyed.
    void removeBubble(BubbleSprite& bubble, bool keep);
    // Only forgets it: clears its cell, if it has one, and takes it out of every pending group.
    void liftBubble(BubbleSprite& bubble);
    // Takes it off the grid and back to its pool as if it had never been there: it counts as no pop.
    void discardBubble(BubbleSprite& bubble);

    // With `move` the bubbles stand at their new cells at once; without, only their cells change.
    void swapBubbles(BubbleSprite& a, BubbleSprite& b, bool move = true);
    // Moves the bubble to the cell, and whatever stands there to the bubble's.
    void swapBubble(BubbleSprite& bubble, IntVec2 cell, bool move = true);
    void swapBubblesRandomly(const Bubbles& bubbles);
    // Ends any wobble, and stands the bubble exactly on its cell.
    void placeAtCell(BubbleSprite& bubble) const;

    // The walk order, on which ties are broken: from the lowest row up, left to right, then the bubbles outside the
    // rows.
    template <class Visit>
    void doBubbles(Visit visit) const;
    // Only those that `accepts`.
    template <class Filter, class Visit>
    void doBubbles(Filter accepts, Visit visit) const {
        doBubbles([&](BubbleSprite& bubble) {
            if (accepts(std::as_const(bubble))) visit(bubble);
        });
    }
    template <class Filter>
    Bubbles getBubbles(Filter accepts) const;
    Bubbles getAllBubbles() const;
    // Of the types that `accepts`, leaving out those that are popping.
    template <std::predicate<BubbleType> TypeFilter>
    Bubbles getBubbles2(TypeFilter accepts) const {
        return getBubbles([&](const BubbleSprite& bubble) { return accepts(bubble.kind.type) && !bubble.isExploded; });
    }
    Bubbles getBubbles2(BubbleType type) const {
        return getBubbles2([type](BubbleType other) { return other == type; });
    }
    // The filters below take a BubbleSprite&; without one, every bubble counts.
    struct AcceptAll {
        bool operator()(const BubbleSprite&) const { return true; }
    };
    // From left to right, then those outside the row.
    template <class Filter = AcceptAll>
    Bubbles getBubblesAtCol(int row, Filter accepts = {}) const;
    Bubbles getVisibleBubbles() const;
    static IntVec2 getNeighborPos(const BubbleSprite& bubble, hex::Direction direction) {
        return hex::neighbor(bubble.cell, direction);
    }
    // In the order of hex::Direction.
    template <class Filter = AcceptAll>
    Bubbles getNeighborBubbles(IntVec2 cell, Filter accepts = {}) const;
    // What borders a group: the neighbours of its bubbles in their order, each once, and none of the group.
    template <class Filter = AcceptAll>
    Bubbles getNeighborBubbles(const Bubbles& group, Filter accepts = {}) const;
    int getFirstVisibleRow() const;

    engine::Vec2 getBubblePosUnderRoot(IntVec2 cell, BubbleType type = BubbleType::Simple) const;
    engine::Vec2 getCellWorldPos(IntVec2 cell) const;
    float getTopHeight() const { return rootPos.y; }
    bool isTopWallUp() const;

    // --- Scrolling, and the spider's swing (BoardScrolling.cpp).

    // Lifts a deep board to its height, or starts the spider's swing. `completion` runs once the board stands at its
    // height: at once on a board that swings or that need not rise.
    void doInitialScrolling(std::function<void()> completion);
    // Keeps the lowest row at its height above the cannon.
    void doScrolling();

    // --- Aiming (BoardAiming.cpp). Points are in world space.

    // Where a shot would come to rest. Bubbles that shots pass through count as solid here.
    std::optional<engine::Vec2> calcHitPos(engine::Vec2 aim) const;
    // Nothing for an aim beyond kMaxAimAngle.
    std::optional<AimGuide> calcHintLinePos(engine::Vec2 aim) const;
    bool topBounces() const { return level->mode == LevelMode::Spider || level->mode == LevelMode::Fox; }

    // A shot's whole way, worked out at once.
    struct Trace {
        List<engine::Vec2> path;  // The cannon, each bounce, and the end.
        BubbleSprite* hit = nullptr;
        std::optional<IntVec2> cell;     // Nothing for a lost shot.
        std::vector<BubbleList> passed;  // What it flies through, leg by leg.
    };
    Trace traceShot(engine::Vec2 aim, bool passThrough) const;

    // --- Shots (BoardShots.cpp).

    void shootBubble(BubbleSprite& bubble, engine::Vec2 aim);
    void shootBoosterMissile(engine::Node& missile, float angle);
    void shootFruit(BubbleFruit& fruit, float angle);

    // --- Matches and falls (BoardMatching.cpp).

    // Queues a group for every marked bubble that has one; failing that, for every cluster that has lost its hold.
    void getExplosionPossibilities();
    void updateBubbleColors();

    // --- The turn (BoardTurns.cpp).

    void update(float dt) override;
    // The turn state is the board's; the screen round it changes it only through these three.
    // A level begins: nothing is paused or ended, and the turn is at its start.
    static void resetTurnState();
    // The player's shot is on its way.
    static void beginShot() { GameState::_state = TurnState::Shooting; }
    // The turns stand still until the next level begins.
    static void pauseTurns() { GameState::_isPaused = true; }
    // Takes back one step of the combo, for an undo.
    void resetForCombo();
    // From its first phase, once a level is won; a second call changes nothing.
    void startBonusTime();
    // At once, once a level is won.
    void endBonusTime();
    // The board plays no animation for the daily tasks.
    bool ShowTaskAni() const { return false; }

    // --- Undo (BoardSnapshots.cpp).

    BoardSnapshot takeSnapshot() const;
    // What undoes the last shot's turn: first all that is to be taken away, then all that is to be put back.
    List<BubbleData> getAllStepBubbleInfo() const;
    void removeLastBubbleInfo();
    // Sets addedNewBubble. Null when the bubble cannot be placed.
    BubbleSprite* showAddBubble(const BubbleData& data);
    // With `keep` the bubble is only taken off the board and out of the scene, and the caller sees to it.
    void ShowRemoveBubble(const BubbleData& data, bool keep = false);
    // Only when the cell still holds a bubble of the kind that the snapshot saw.
    void UndoFrogBubbleSkin(const BubbleData& data);
    // Gives back the skin of a rock or a frog that stands in the cell; other bubbles have none to give back.
    void UndoBubbleSkin(const BubbleData& data);
    // Keeps the snapshot, if the turn began with a shot and has none yet.
    void setAllStepBubbleInfo(BoardSnapshot snapshot);
    // A bubble over the cell, and not in it. The caller disposes of it.
    BubbleSprite& createActionBubble(const BubbleData& data);

    // --- Pre-level power-ups (BoardPowerUps.cpp).

    void usePowerUp(int id);

    SpawnManager* spawnManager;
    Level* level = nullptr;
    BoardListener* playLayer = nullptr;  // The screen round the board.
    engine::Node* rootNode = nullptr;    // Holds the bubbles. Its origin is the middle of the board's top.
    engine::Node* fringeNode = nullptr;  // The frame round the field, at the root's place.
    bool isSpiderLevel = false;
    int spiderX = -1;  // The spider's cell, as the level places it.
    int spiderY = -1;
    int lastCol = -1;  // The lowest row that holds a bubble.

    engine::Vec2 cannonPos;
    engine::Vec2 targetIconPos;  // In the world.
    engine::Size targetIconSize;
    engine::Vec2 lastTargetPos;  // Where the last shot landed.
    float cornerDistance = 0;    // From the cannon to the field's top corner.
    // Left, right, the line of the top row's centres, and the bottom. Set afresh for every trace.
    mutable std::array<Line, 4> wallLines{};
    engine::Node* topWallMarker = nullptr;  // Where the top wall would be, had it scrolled with the board.
    bool popBatchCounted = false;           // A burst of the spider's swing or of a scroll is under way.
    int hitRingSize = 0;                    // The bubbles next to the last landing's cell.

    BusyCount movingCount;   // Bubbles on the move.
    BusyCount effectCount;   // Flying effects.
    BusyCount fallingCount;  // Bodies on their way to the pots.
    BusyCount itemBusy;      // Scrolls and power-ups.

    std::vector<std::unique_ptr<BubbleList>> bubbleLists;  // Pending, oldest first.
    int comboCount = 0;                                    // Turns in a row with a pop.
    int comboGoalCount = 0;                                // The same, since the last combo goal.
    List<hitBubbleD> shotHistory;                          // Of the shots that popped nothing.
    bool addedNewBubble = true;

private:
    struct Knock {
        BubbleSprite* bubble;
        engine::Vec2 push;
        bool isAdjacent;
    };
    struct Placed {
        BubbleSprite* bubble;
        engine::Vec2 position;  // In the world.
    };
    struct Contact {
        BubbleSprite* bubble = nullptr;
        engine::Vec2 point;
    };
    enum Wall { LeftWall, RightWall, TopLine, BottomLine };
    enum class BonusPhase { ClearCannon, DropAll, Announce, LoadFruit, FireFruit, WaitForRest };

    static constexpr int kWobbleTag = 2102;
    // Between the waves of a match, and before a blast's victims go.
    static constexpr float kWaveSeconds = 0.04f;

    // Board.cpp
    void createPhysicsWalls();
    void createBubbles();
    bool isCell(IntVec2 cell) const;
    // False for a cell that the board has no place for.
    bool setBubble(IntVec2 cell, BubbleSprite* bubble);
    void recalcLastCol();
    void resetBubbleZOrders();
    void raiseTopWall();

    // BoardScrolling.cpp
    float getScrollDistance() const;
    void scroll(engine::TimedAction* move, std::function<void()> completion = {});
    void removeHitWallBubbles(bool left);
    void burst(BubbleSprite& bubble, bool startsTurn);

    // BoardAiming.cpp
    void recalcWallLines() const;
    List<Placed> getBubbleWorldPositions(const Bubbles& bubbles) const;
    Contact getHitBubble(const List<Placed>& bubbles, const Line& ray) const;
    // The bouncing tracer: from `first`, off the walls (and the top, where shots bounce there) until the shot meets a
    // bubble, sticks to the top or leaves through the bottom. `trace` gets each bounce, the end and the landing cell;
    // the wall lines must be set.
    BubbleSprite* getHitBubble(const List<Placed>& bubbles, const Line& first, Trace& trace, bool passThrough) const;
    Contact traceLeg(const List<Placed>& bubbles, const Line& ray, float top, BubbleList* passed) const;
    std::optional<IntVec2> getTargetPos(const BubbleSprite* hit, engine::Vec2 end, bool orAir) const;

    // BoardShots.cpp
    // Along the path, then, given an `end`, a slide there. The times, where asked for, are in seconds; `completion`,
    // when given, runs last.
    static engine::TimedAction* makeBulletAction(const List<engine::Vec2>& path,
                                                 std::optional<engine::Vec2> end = std::nullopt,
                                                 float* flightTime = nullptr, float* slideTime = nullptr,
                                                 std::function<void()> completion = {});
    void flyAndLand(BubbleSprite& bubble, Trace trace, IntVec2 cell);
    void flyIntoMouth(BubbleSprite& bubble, const Trace& trace, IntVec2 cell);
    bool land(BubbleSprite& bubble, IntVec2 cell);
    // The two rings round the cell, the one next to it first; `hitRingSize` gets how many that one holds.
    Bubbles getHitRoundBubbles(IntVec2 cell);
    List<Knock> getHitBubblesAndParams(engine::Vec2 heading, IntVec2 cell);
    // Every knock of a landing; `hit` is the bubble that the shot struck.
    void makeHitActions(BubbleSprite& bullet, const BubbleSprite& hit, float flightTime, float slideTime,
                        const List<Knock>& knocks);
    void makeHitAction(const Knock& knock, BubbleSprite& bullet, bool direct, float flightTime, float slideTime);
    // Pops a bubble that shots pass through, if one stands in the cell, and says whether it did.
    bool checkTargetPosIsAirBubbleAndClear(IntVec2 cell);
    void startExplode();

    // BoardMatching.cpp
    bool explodeBubbles();
    bool explodeDueBubbles();
    void explodeBubbleList(BubbleList& group);
    void explodeBubble(BubbleSprite& bubble, ExplosionReason reason, int score);
    void advanceCombo();
    void evaluateMarked(BubbleSprite& bubble);
    void evaluateMud();
    void checkIsolation();
    bool holdsItsCluster(const BubbleSprite& bubble) const;
    void showPraise();
    // Queues the group, and scores and pays it at `position`.
    void addGroup(BubbleList group, engine::Vec2 position);
    void queue(BubbleList group);
    // A search reaches each bubble once, however many groups are grown in it.
    void beginSearch() { ++searchStamp_; }
    bool isReached(const BubbleSprite& bubble) const { return bubble.searchStamp == searchStamp_; }
    // The seed, and the bubbles that `accepts` joined to it, in the waves of rules::spread().
    template <class Filter>
    BubbleList growGroup(BubbleListKind kind, BubbleSprite& seed, Filter accepts);

    // BoardEffects.cpp
    void explodeBubbleByFunction(BubbleSprite& bubble, ExplosionReason reason, int score);
    bool transform(BubbleSprite& bubble);
    void alertNeighbors(const BubbleSprite& bubble);
    void blast(const BubbleSprite& source, const Bubbles& reach);
    void sweepColors(const BubbleSprite& booster);
    void hatch(BubbleSprite& egg, BubbleColor color);
    void paintRow(const BubbleSprite& bucket);

    // BoardSpecials.cpp
    void onBeforeNewTurn();
    void runTornadoes();
    // What a bubble's own move is given to run as it starts and as it ends: movingCount holds the turn meanwhile.
    std::pair<std::function<void()>, std::function<void()>> movingSteps();
    IntVec2 pickTornadoDestination(IntVec2 from, const List<IntVec2>& blocked) const;
    void turnWaterwheels();
    void moveSnails();
    void throwFoxBubbles();

    // BoardTurns.cpp
    bool isSettled();
    void updateStart();
    void updateSettling();
    void endTurn();
    void resetForNewTurn();
    bool usePowerUps();
    bool checkGameEnd();
    void updateBonusTime(float dt);
    void liftLastBubble();
    void dropEverything();
    // Once nothing moves, flies or falls any more.
    void endWhenAtRest();

    // BoardSnapshots.cpp
    void setAllBubbles();

    // BoardPowerUps.cpp
    void flyPowerUp(AniKind kind, engine::Vec2 to, std::function<void()> effect);
    void usePowerupBtSwitch();
    void usePowerupLoneLine();
    void usePowerupBormX3();
    void usePowerupAddStep5();
    void usePowerupPao(int skin);
    void plantBombs();

    std::array<Bubbles, hex::kColumns> columns;  // Each by row; null for an empty cell.
    Bubbles outsideBubbles;                      // In a spider level, bubbles may hang beyond the ends of a row.
    engine::Node* topWall = nullptr;
    engine::Vec2 rootPos;

    // For the centre of a shot, in world space.
    float leftLimit = 0;
    float rightLimit = 0;
    float topLimit = 0;
    float cornerAngle = 0;

    // This turn.
    int turnScore = 0;  // Towards a word of praise.
    int coinChain = 0;  // What the turn's last group paid.
    bool comboCountedThisTurn = false;
    bool boosterShot = false;
    bool missedShot = false;
    bool explodedThisTurn = false;
    bool newTurnPrepared = false;
    bool snapshotWanted = true;  // The turn began with a shot.
    // The pop under way: the neighbours that it shakes, and by how far.
    Bubbles wobbleBubbles;
    List<engine::Vec2> wobbleOffsets;
    bool shotLanded_ = false;  // The turn has an entry in shotHistory.

    List<BoardSnapshot> snapshots;
    BonusPhase bonusPhase_ = BonusPhase::ClearCannon;
    float bonusTimer_ = 0;
    static inline unsigned searchStamp_ = 0;  // Shared, since bubbles go from board to board.
};

template <class Visit>
void Board::doBubbles(Visit visit) const {
    for (int y = lastCol; y >= 0; --y) {
        for (const Bubbles& column : columns) {
            if (column[y]) visit(*column[y]);
        }
    }
    for (BubbleSprite* bubble : outsideBubbles) visit(*bubble);
}

template <class Filter>
Board::Bubbles Board::getBubbles(Filter accepts) const {
    Bubbles found;
    doBubbles(accepts, [&](BubbleSprite& bubble) { found.push_back(&bubble); });
    return found;
}

template <class Filter>
Board::Bubbles Board::getBubblesAtCol(int row, Filter accepts) const {
    Bubbles found;
    const auto take = [&](BubbleSprite* bubble) {
        if (bubble && accepts(*bubble)) found.push_back(bubble);
    };
    for (int x = 0; x < hex::rowLength(row); ++x) take(getBubble({x, row}));
    for (BubbleSprite* bubble : outsideBubbles) {
        if (bubble->cell.y == row) take(bubble);
    }
    return found;
}

template <class Filter>
Board::Bubbles Board::getNeighborBubbles(IntVec2 cell, Filter accepts) const {
    Bubbles found;
    for (const IntVec2 neighbor : hex::neighbors(cell)) {
        BubbleSprite* bubble = getBubble(neighbor);
        if (bubble && accepts(*bubble)) found.push_back(bubble);
    }
    return found;
}

template <class Filter>
Board::Bubbles Board::getNeighborBubbles(const Bubbles& group, Filter accepts) const {
    Bubbles found;
    for (const BubbleSprite* member : group) {
        for (BubbleSprite* neighbor : getNeighborBubbles(member->cell, accepts)) {
            if (!group.contains(neighbor) && !found.contains(neighbor)) found.push_back(neighbor);
        }
    }
    return found;
}

template <class Filter>
BubbleList Board::growGroup(BubbleListKind kind, BubbleSprite& seed, Filter accepts) {
    BubbleList group(kind);
    group.add(&seed, 0);
    seed.searchStamp = searchStamp_;
    rules::spread(seed.cell, [&](IntVec2 cell, int depth) {
        BubbleSprite* bubble = getBubble(cell);
        if (!bubble || isReached(*bubble) || !accepts(std::as_const(*bubble))) return false;
        const int wave = std::min(depth, kLastWave);
        bubble->searchStamp = searchStamp_;
        bubble->popOrder = wave;
        group.add(bubble, static_cast<float>(wave) * kWaveSeconds);
        return true;
    });
    return group;
}
