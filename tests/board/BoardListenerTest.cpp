// The board with no play screen round it: the test stands in the screen's place, and hears all that the board tells.
#include <fmt/format.h>

#include "board/Board.h"
#include "board/Fox.h"
#include "board/SpawnManager.h"
#include "board/level/LevelManager.h"
#include "engine/base/Post.h"
#include "tests/board/BoardText.h"
#include "tests/play/dialogs/DialogTest.h"

namespace test {
namespace {

using engine::Vec2;
using testing::ElementsAre;

// Plays both parts round a board. As a fixture it builds a level and fires shots; as the listener
// it writes what it is told into heard and score, and gives the board the nodes and places it asks
// for. The tests compare heard in order, so the wording of each entry is part of what they expect.
class BoardOnItsOwn : public DialogTest, public BoardListener {
protected:
    BoardOnItsOwn() {
        uiData::curMapID = 50;
        SpawnManager::getInstance()->preloadResources();
    }

    // Returns once the player may shoot.
    void start(const TextLevel& text) {
        // With curMapID at 50 this is level 51. Its blank file is written before the level is made
        // current, and fillIn then puts the test's own board into it.
        const int number = uiData::curMapID + 1;
        writeResource(Level::fileOf(number), kBlankLevel);
        ASSERT_TRUE(LevelManager::getInstance()->setCurrentLevel(number, true));
        level_ = LevelManager::getInstance()->getCurrentLevel();
        fillIn(*level_, text);
        // The stage and the fox must be ready before the board gets its listener, since getStage
        // dereferences stage_ and getFox hands out fox_.
        stage_ = &addTo(scene());
        fox_.init(*stage_);
        board_ = &addTo<Board>(*stage_);
        board_->initWithLevel(*level_, *this);
        Board::resetTurnState();
        board_->startLevel();
        settle();
    }

    // Until the turn is over, or the level.
    void settle() {
        // The state is checked before a frame runs, so a board already at rest costs none. The
        // bound turns a turn that hangs into a failure.
        for (int frame = 0; frame < 3000; ++frame) {
            // An ended level is not Ready again, so there the end of bonus time is what counts.
            if (GameState::_isEnded
                    ? !GameState::_isBonusTime
                    : GameState::_state == TurnState::Ready && !board_->movingCount && !board_->itemBusy)
                return;
            runFrames(1);
        }
        FAIL() << "the turn does not end";
    }

    void shoot(BubbleColor color, IntVec2 cell) {
        const Vec2 aim = board_->getCellWorldPos(cell);
        // If the aim would land elsewhere, the test stops here instead of failing later over a
        // puzzling list of events.
        ASSERT_EQ(board_->traceShot(aim, true).cell, cell);
        // What follows is the screen's share of a shot: the bullet stands on the stage at the
        // cannon, and the turn is opened, before the board sends it off.
        BubbleSprite& bullet = SpawnManager::getInstance()->spawnBubbleSprite(BubbleKind::plain(color), *board_);
        bullet.setPosition(getCannonPos());
        stage_->addChild(&bullet);
        Board::beginShot();
        board_->shootBubble(bullet, aim);
        settle();
    }

    std::vector<std::string> heard;
    int score = 0;

    // What happened.
    void onFirstTurnReady() override { heard.emplace_back("first turn"); }
    void onComboChanged(int comboCount, ComboChange change) override {
        // Indexed by the value of ComboChange, so the words must keep the order of its
        // enumerators.
        static constexpr std::string_view kChanges[] = {"advanced", "broken", "taken back"};
        heard.push_back(fmt::format("combo {} {}", kChanges[static_cast<int>(change)], comboCount));
    }
    void onLevelWon() override { heard.emplace_back("won"); }
    void onBonusStep(BonusStep step) override { heard.push_back(fmt::format("bonus {}", static_cast<int>(step))); }
    void onPowerUpArrived(int powerUp) override { heard.push_back(fmt::format("power-up {}", powerUp)); }
    void onGameFailed() override { heard.emplace_back("failed"); }
    void onMissedShot() override { heard.emplace_back("missed"); }
    // Kept out of heard, so that the expected lists do not depend on amounts.
    void addScore(int points) override { score += points; }
    void ShowLabelAddCoinEffect(Vec2, int) override {}
    void grantMoves(int moves) override { heard.push_back(fmt::format("moves {}", moves)); }
    void targetInAction() override { heard.emplace_back("target in"); }
    void targetOutAction() override { heard.emplace_back("target out"); }

    // What the board asks. Falling bodies land at once, and effects play on the stage.
    engine::Node& getStage() const override { return *stage_; }
    Vec2 getCannonPos() const override { return {uiData::Ins().playOrigin.width + hex::kFieldWidth / 2, 200}; }
    Vec2 getSwitchButtonPos() const override { return {100, 100}; }
    Vec2 getMoveStepPos() const override { return {100, 1200}; }
    Fox& getFox() override { return fox_; }
    void defer(std::function<void()> work) override { engine::post(std::move(work)); }
    void addBubbleOrFruit(engine::Node& node, Vec2, float, PhysicsTag) override {
        heard.emplace_back("falls");
        // The cast throws for a node that is not Fallable, which fails the test.
        dynamic_cast<Fallable&>(node).onDestroy();
    }
    void addEffect(engine::Node& node, Vec2 position, engine::Action* action, float, bool) override {
        node.setPosition(position);
        stage_->addChild(&node);
        if (action) node.runAction(action);
    }
    void addSpineEffect(ObjAni& node, Vec2 position, engine::Action* action, float, bool) override {
        addEffect(node, position, action, 0, true);
    }
    void addSpineEffect(Vec2 position, ObjAni& node, std::function<void()> then, float) override {
        addEffect(node, position, nullptr, 0, true);
        removeWhenDone(node, std::move(then));
    }
    void removeWhenDone(ObjAni& node, std::function<void()> then) override {
        // Neither step runs inside the node's own callback: its removal is posted first, then the
        // work, if there is any.
        node.setCompleteListener([this, &node, then = std::move(then)] {
            removeLater(node);
            if (then) defer(then);
        });
    }
    void removeLater(engine::Node& node) override {
        // The reference keeps the node alive until the posted work runs, even if its parent lets
        // go of it sooner.
        defer([node = engine::RefPtr(&node)] { node->removeFromParent(); });
    }
    void showAnimation(AniKind, Vec2, std::string_view, int) override {}
    void showParticles(std::string_view, Vec2, float) override {}
    void showLabelEffect(std::string_view word) override { heard.emplace_back(word); }

    // Shares the level for as long as the fixture lives, since the board was given only a
    // reference.
    std::shared_ptr<Level> level_;
    engine::Node* stage_ = nullptr;
    Board* board_ = nullptr;
    Fox fox_;
};

TEST_F(BoardOnItsOwn, TellsOfPopsFallsAndATurnWithoutOne) {
    start({.board = "g g g r r b \n . . . y"});
    EXPECT_THAT(heard, ElementsAre("combo broken 0", "first turn"));

    heard.clear();
    // Red at {4, 1} touches the red at {4, 0}, and {3, 0} makes three. The yellow at {3, 1} hung
    // from just those two, so it is the single fall; the blue stays in the top row.
    shoot(BubbleColor::Red, {4, 1});
    EXPECT_THAT(heard, ElementsAre("combo advanced 1", "falls"));
    EXPECT_GT(score, 0);

    heard.clear();
    // Here the yellow touches only greens, so nothing pops and the combo returns to 0.
    shoot(BubbleColor::Yellow, {0, 1});
    EXPECT_THAT(heard, ElementsAre("combo broken 0", "missed"));
}

// The last target wins the level as it sets off. Without moves, bonus time only drops the rest.
TEST_F(BoardOnItsOwn, TellsOfTheWinAsTheLastTargetSetsOff) {
    start({.board = "g g g r r b \n . . . C", .moves = 0, .targets = 1});
    heard.clear();
    shoot(BubbleColor::Red, {4, 1});
    // The four falls are what the pop left in the top row: three greens and the blue. The target's
    // arrival is heard last, long after the win it caused.
    EXPECT_THAT(heard, ElementsAre("combo advanced 1", "target in", "won", "bonus 0", "falls", "falls", "falls",
                                   "falls", "target out"));
    EXPECT_TRUE(GameState::_isEnded);
    EXPECT_EQ(GameState::_state, TurnState::Won);
}

}  // namespace
}  // namespace test
