// What the play layer can be asked to do beyond the flows of a level: the short cuts of its buttons, aiming at a given
// point, firing one booster by name, bonus time after a skip, and the hooks that close or open the tutorial's steps.
#include <fmt/format.h>

#include "engine/input/InputDispatcher.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/tables/DataChallenge.h"
#include "tests/board/LevelTest.h"

namespace test {
namespace {

using namespace testing;
using engine::Vec2;

using PlayOperations = LevelTest;

// 4 moves, so that a win with the first shot leaves 3 for bonus time.
const TextLevel kOneShotWin{.board = "g g g r r b \n . . . C", .shots = "r", .moves = 4, .targets = 1};

TEST_F(PlayOperations, TheButtonsShortCutsOpenWhatTheirButtonsOpen) {
    start({.board = "r g b"});
    EXPECT_EQ(GamePlayLayer::getPopupZOrder(), 10);
    layer().BtLogicPause();
    EXPECT_TRUE(comesUp("LayerLevelPause"));
    // The pause dialog would otherwise still be up when the level is ended.
    drive::findNode("LayerLevelPause")->removeFromParent();
    layer().BtLogicEndGame();
    EXPECT_TRUE(comesUp("LayerLevelLose"));
    EXPECT_EQ(uiData::winCoinCleared, 0);
}

TEST_F(PlayOperations, ALayerIsMadeForTheCurrentLevelAndIsTheOneThatTheBoardReaches) {
    start({.board = "r g b"});
    GamePlayLayer* const running = GamePlayLayer::_instance;
    {
        // Making a layer moves _instance to it although another one is running. The end of the
        // block drops the reference held here, and a frame later _instance is empty.
        const engine::RefPtr<GamePlayLayer> made = GamePlayLayer::createLayer();
        ASSERT_TRUE(made);
        EXPECT_NE(made.get(), running);
        EXPECT_EQ(GamePlayLayer::_instance, made.get());
        EXPECT_EQ(&made->getLevel(), LevelManager::getInstance()->getCurrentLevel().get());
    }
    runFrames(1);
    EXPECT_EQ(GamePlayLayer::_instance, nullptr) << "released once nobody holds it";
    // The layer on the screen is still running and gets its place back before the fixture goes
    // down.
    GamePlayLayer::_instance = running;
}

TEST_F(PlayOperations, ALevelsFirstFlagGivesTheLongLineFromTheStart) {
    for (const bool flagged : {false, true}) {
        // Loads and fills the level step by step, since the flag has to be set before the scene is
        // made from it.
        writeResource(Level::fileOf(1), kBlankLevel);
        ASSERT_TRUE(LevelManager::getInstance()->setCurrentLevel(1, true));
        fillIn(*LevelManager::getInstance()->getCurrentLevel(), {.board = "r g b"});
        LevelManager::getInstance()->getCurrentLevel()->flags[0] = flagged;
        engine::Director::get().replaceScene(LayerBubbleRun::createScene());
        runFrames(1);
        settle();
        EXPECT_EQ(isShown(fmt::format("{}/Sprite_used", kLongLine)), flagged) << "the long line is on from the start";
    }
}

TEST_F(PlayOperations, SkippingTheWinsAnimationByItselfLeavesItsButtonShown) {
    start(kOneShotWin);
    shootInto({4, 1});
    ASSERT_TRUE(isShown(kSkip));
    const int moves = level().remainMove;
    const int progress = layer().getStarProgress();
    // Calls the skip itself and not through its button, so the button stays. Each move left is
    // worth 22 of star progress: 3 moves would add 66.
    layer().BtSkipWinAni();
    EXPECT_TRUE(isShown(kSkip));
    EXPECT_TRUE(uiData::isWinTapContinue);
    EXPECT_EQ(level().remainMove, 0);
    EXPECT_EQ(layer().getStarProgress() - progress, 22 * moves);
}

TEST_F(PlayOperations, OnceTheWinIsSkippedTheFruitsLeftNeedNoSwing) {
    // shootFruit does nothing the second time while the swing of the first still lasts, which
    // leaves 10 coins. shootFruitsLeft, and shootFruit after a skip, do not wait for the swing and
    // fire both fruits, 10 + 20.
    const struct {
        std::string_view name;
        bool skipped;
        void (GamePlayLayer::*shot)();
        int coins;  // Of two shots, 2 frames apart.
    } kCases[] = {
        {"swinging", false, &GamePlayLayer::shootFruit, 10},
        {"left", false, &GamePlayLayer::shootFruitsLeft, 10 + 20},
        {"after a skip", true, &GamePlayLayer::shootFruit, 10 + 20},
    };
    for (const auto& step : kCases) {
        start(kOneShotWin);
        shootInto({4, 1});
        // The board would fire the fruits itself.
        board().pause();
        uiData::isWinTapContinue = step.skipped;
        const int cleared = uiData::winCoinCleared;
        for (int shot = 0; shot < 2; ++shot) {
            (layer().*step.shot)();
            runFrames(2);
        }
        EXPECT_EQ(uiData::winCoinCleared - cleared, step.coins) << step.name;
    }
}

TEST_F(PlayOperations, TheTutorialsFingerIsAimedAtLikeATouch) {
    start({.board = "r g b"});
    EXPECT_TRUE(layer().showHintLineTeach(aimAt(10)));
    EXPECT_TRUE(isShown("HintLine"));
    // Too close to the cannon to be an aim: the call says so and takes down the line that the
    // first one put up.
    EXPECT_FALSE(layer().showHintLineTeach(layer().getCannonPos() + Vec2{0, 79}));
    EXPECT_FALSE(isShown("HintLine"));
}

TEST_F(PlayOperations, ACancelledTouchFiresAsALiftedOneWould) {
    start({.board = "r g b y", .moves = 2});
    engine::InputDispatcher::get().touchBegan(aimAt(10));
    // A cancel carries no point of its own, yet the shot is fired and spends one of the 2 moves.
    engine::InputDispatcher::get().touchCancelled();
    EXPECT_EQ(GameState::_state, TurnState::Shooting);
    EXPECT_EQ(level().remainMove, 1);
}

TEST_F(PlayOperations, EachBoosterShotFiresOnlyItsOwnBooster) {
    const struct {
        std::string_view button;
        int skill;
        BoosterType type;
        void (GamePlayLayer::*own)(Vec2);
        void (GamePlayLayer::*other)(Vec2);
    } kCases[] = {
        {kRainbow, SkillId::Rainbow, BoosterType::Rainbow, &GamePlayLayer::shootBoosterRainbow,
         &GamePlayLayer::shootBoosterBorm},
        {kBomb, SkillId::Bomb, BoosterType::Bomb, &GamePlayLayer::shootBoosterBorm,
         &GamePlayLayer::shootBoosterRainbow},
    };
    for (const auto& booster : kCases) {
        start({.board = "r g b y", .moves = 5});
        arm(booster.button, booster.skill);
        runFrames(30);
        ASSERT_EQ(layer().getBooster(), booster.type);
        // The shots below are called without a touch, which would have set this state.
        GameState::_state = TurnState::Shooting;
        (layer().*booster.other)(aimAt(0));
        EXPECT_EQ(layer().getBooster(), booster.type) << booster.button;
        (layer().*booster.own)(aimAt(0));
        EXPECT_EQ(layer().getBooster(), BoosterType::None) << booster.button;
        settle();
        // Arming raises the 5 moves to 6 and the shot brings them back, so the booster costs none.
        EXPECT_EQ(level().remainMove, 5) << "the move that arming added is spent";
    }
}

// The hooks close the step that is up when it is theirs, move the chain on, and save.
TEST_F(PlayOperations, EachClosingHookClosesOnlyItsOwnSteps) {
    const struct {
        std::string_view name;
        void (GamePlayLayer::*hook)();
        // FirstShot and BankShot share one hook, as both end with a shot.
        std::vector<int> steps;
    } kHooks[] = {
        {"shot", &GamePlayLayer::closeTeachShoot, {TeachStep::FirstShot, TeachStep::BankShot}},
        {"rainbow", &GamePlayLayer::closeTeachBtWild, {TeachStep::Rainbow}},
        {"switch", &GamePlayLayer::closeTeachBtExchange, {TeachStep::Switch}},
        {"undo", &GamePlayLayer::closeTeachBtUndo, {TeachStep::Undo}},
    };
    start({.board = "r g b"});
    // Each hook meets each of the five steps, 20 pairs in all, so that steps which are not its own
    // are tried as well.
    for (const auto& hook : kHooks) {
        for (const int step :
             {TeachStep::FirstShot, TeachStep::BankShot, TeachStep::Undo, TeachStep::Rainbow, TeachStep::Switch}) {
            const bool isOwn = std::ranges::count(hook.steps, step) > 0;
            // Set anew for every pair, since the pair before may have moved it on.
            uiData::teachIndex = step;
            ASSERT_TRUE(LayerTeach::open(layer(), step));
            (layer().*hook.hook)();
            runFrames(1);
            EXPECT_EQ(LayerTeach::on(layer()) == nullptr, isOwn) << hook.name << " " << step;
            EXPECT_EQ(uiData::teachIndex, isOwn ? step + 1 : step) << hook.name << " " << step;
            if (isOwn) {
                // Cleared in memory first, so that the value read back can come just from the
                // save.
                uiData::teachIndex = 0;
                uiRms::readRMS();
                EXPECT_EQ(uiData::teachIndex, step + 1) << "saved";
            } else {
                // After a hook of another step the overlay is still up and has to go, so that the
                // next pair opens its own.
                LayerTeach::on(layer())->SkipToNextTeach();
                runFrames(1);
            }
        }
    }
}

TEST_F(PlayOperations, OnlyTheCardsOfNewBubblesComeAsItems) {
    // Levels 8 and 33, as indexes from 0, bring a card each; 0 and 9 bring none, and neither does
    // 8 within a challenge.
    const struct {
        int level;
        bool isChallenge;
        std::optional<int> step;
    } kCases[] = {
        {8, false, TeachStep::Bomb}, {33, false, TeachStep::Tornado}, {8, true, std::nullopt},
        {0, false, std::nullopt},    {9, false, std::nullopt},
    };
    start({.board = "r g b"});
    for (const auto& visit : kCases) {
        uiData::curMapID = visit.level;
        DataChallenge::isInChallengeMode = visit.isChallenge;
        layer().addTeachItems();
        LayerTeach* overlay = LayerTeach::on(layer());
        EXPECT_EQ(overlay ? std::optional(overlay->getStep()) : std::nullopt, visit.step) << visit.level;
        // Called as the card's continue button would on release; the overlay is gone a frame
        // later.
        if (overlay) overlay->menuContinueCallback(overlay, engine::TouchEvent::Ended);
        runFrames(1);
        EXPECT_FALSE(LayerTeach::on(layer()));
    }
    DataChallenge::isInChallengeMode = false;
}

TEST_F(PlayOperations, TheComboRowShowsABoxForEachTurnOfTheGoalAndLightsTheTurnsReached) {
    start({.board = "r g b"});
    const auto shown = [](std::string_view prefix) {
        int count = 0;
        for (int slot = 1; slot <= 6; ++slot) count += isShown(fmt::format("{}{}", prefix, slot));
        return count;
    };
    // The first box's place in a full row of six, against which the shorter rows are measured.
    const float fullRowX = [] {
        layer().refreshComboUI(6, 0);
        return drive::findNode("Sprite_box_1")->getPosition().x;
    }();
    // A row shows as many boxes as its goal and a point for each turn reached; -1 marks a new goal
    // and lights none. The shift follows 25 * (6 - goal) / 2 in whole numbers: 25 for 4, 12 for 5,
    // 0 for 6. The -1 row comes last because it moves the icon off the place where the others
    // expect it.
    const struct {
        int goal, lit;
        int points;
        float shift;
    } kCases[] = {{4, 2, 2, 25}, {5, 0, 0, 12}, {6, 6, 6, 0}, {5, -1, 0, 12}};
    const engine::Node& icon = *drive::findNode("ProjectNode_good_1");
    const Vec2 home = icon.getPosition();
    for (const auto& row : kCases) {
        layer().refreshComboUI(row.goal, row.lit);
        EXPECT_EQ(icon.getPosition() != home, row.lit == -1) << "the goods slide in only for a new goal";
        EXPECT_EQ(shown("Sprite_box_"), row.goal) << row.goal << " " << row.lit;
        EXPECT_EQ(shown("Sprite_point_"), row.points) << row.goal << " " << row.lit;
        EXPECT_EQ(drive::findNode("Sprite_box_1")->getPosition().x - fullRowX, row.shift) << row.goal;
    }
}

TEST_F(PlayOperations, AnEffectIsPlacedAtItsScaleWhenItsDelayIsOver) {
    start({.board = "r g b"});
    constexpr Vec2 kSpot{200, 700};
    // At 60 frames a second 0.5 is 30 frames: the node has no parent after 29 and has one after
    // 31. With no delay it is placed within the call.
    const struct {
        float delay;
        int framesUnplaced;
    } kCases[] = {{0, 0}, {0.5f, 29}};
    for (const auto& effect : kCases) {
        engine::Node* node = engine::create<engine::Node>();
        layer().addEffect(*node, kSpot, 2.5f, nullptr, effect.delay);
        // Only the effect holds it from now on.
        runFrames(effect.framesUnplaced);
        EXPECT_EQ(node->getParent() != nullptr, effect.framesUnplaced == 0) << effect.delay;
        runFrames(2);
        ASSERT_NE(node->getParent(), nullptr) << effect.delay;
        EXPECT_EQ(node->getPosition(), kSpot);
        EXPECT_EQ(node->getScale().x, 2.5f);
    }
}

TEST_F(PlayOperations, AnAnimatedEffectTurnsAndLeavesWhenItsAnimationEnds) {
    start({.board = "r g b"});
    auto* pop = engine::create<ObjAni>(AniKind::SimpleDeath);
    // The effect is taken off its parent when its animation ends; this reference keeps pop valid
    // for the checks after that.
    const engine::RefPtr<ObjAni> held(pop);
    layer().addSpineEffect(*pop, {300, 600}, 30);
    EXPECT_EQ(pop->getRotation(), 30);
    // Given no scale, the effect takes that of the board's bubbles.
    EXPECT_EQ(pop->getScale().x, Board::bubbleScale);
    ASSERT_NE(pop->getParent(), nullptr);
    EXPECT_TRUE(runUntil([pop] { return pop->getParent() == nullptr; }, 600));
}

}  // namespace
}  // namespace test
