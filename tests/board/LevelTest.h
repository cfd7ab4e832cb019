// A player past the tutorial, who plays boards drawn as text in the real level scene, by touch.
#pragma once

#include "board/SpawnManager.h"
#include "board/geometry/Math.h"
#include "board/level/LevelManager.h"
#include "play/GamePlayLayer.h"
#include "play/LayerBubbleRun.h"
#include "tests/board/BoardText.h"
#include "tests/play/dialogs/DialogTest.h"

inline void PrintTo(IntVec2 cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

namespace test {

class LevelTest : public DialogTest {
protected:
    static constexpr int kLevelIndex = 50;
    static constexpr std::string_view kBuyMoves = "Button_1", kSwitch = "Button_2", kLongLine = "Button_3",
                                      kRainbow = "Button_4", kBomb = "Button_5", kMissile = "Button_6",
                                      kUndo = "Button_7", kGiveUp = "Button_8", kSkip = "Button_10";

    LevelTest() {
        uiData::curMapID = kLevelIndex;
        uiData::teachIndex = 12;
        uiData::skillsNum = {};
        uiData::curCoin = 0;
        SpawnManager::getInstance()->preloadResources();
    }

    static GamePlayLayer& layer() { return *GamePlayLayer::_instance; }
    static Board& board() { return layer().getBoard(); }
    static Level& level() { return layer().getLevel(); }
    static std::string picture() { return drawBoard(board().takeSnapshot()); }
    static std::string drawn(std::string_view text) { return drawBoard(readBoard(text)); }
    static std::string at(IntVec2 cell) {
        const BubbleSprite* bubble = board().getBubble(cell);
        return bubble ? wordFor(bubble->kind, bubble->overlayType()) : ".";
    }

    static bool runUntil(const std::function<bool()>& isDone, int frames = 3000) {
        for (; !isDone(); runFrames(1)) {
            if (frames-- == 0) return false;
        }
        return true;
    }

    // Returns once the player may shoot.
    static void start(const TextLevel& text) {
        const int number = uiData::curMapID + 1;
        writeResource(Level::fileOf(number), kBlankLevel);
        ASSERT_TRUE(LevelManager::getInstance()->setCurrentLevel(number, true));
        fillIn(*LevelManager::getInstance()->getCurrentLevel(), text);
        engine::Director::get().replaceScene(LayerBubbleRun::createScene());
        runFrames(1);
        settle();
    }

    // Until the turn is over, and the cannon has had time to reload.
    static void settle() {
        const auto isOver = [] {
            return GameState::_isEnded || (GameState::_state == TurnState::Ready && !board().movingCount &&
                                           !board().itemBusy && (layer().canShoot() || level().remainMove == 0));
        };
        ASSERT_TRUE(runUntil(isOver)) << "the turn does not end:" << picture();
    }

    static engine::Vec2 aimAt(float degrees) { return layer().getCannonPos() + Math::getVector(degrees) * 300; }

    // The middle one of the aims that reach the cell with the fewest bounces, by striking that bubble if one is named.
    static float angleInto(IntVec2 cell, std::optional<IntVec2> striking = {}) {
        std::map<int, std::vector<float>> byCorners;
        constexpr int kQuartersAside = 69 * 4;  // Aims from -69 to 69 degrees, a quarter of a degree apart.
        for (int quarter = -kQuartersAside; quarter <= kQuartersAside; ++quarter) {
            const float angle = static_cast<float>(quarter) * 0.25f;
            const Board::Trace trace = board().traceShot(aimAt(angle), true);
            if (trace.cell != cell || (striking && (!trace.hit || trace.hit->cell != striking))) continue;
            byCorners[trace.path.count()].push_back(angle);
        }
        EXPECT_FALSE(byCorners.empty()) << "no shot reaches " << testing::PrintToString(cell) << picture();
        if (byCorners.empty()) return 0;
        const auto& angles = byCorners.begin()->second;
        return angles[angles.size() / 2];
    }

    static void shoot(float degrees) {
        tapAt(aimAt(degrees));
        settle();
    }
    static void shootInto(IntVec2 cell, std::optional<IntVec2> striking = {}) { shoot(angleInto(cell, striking)); }

    // With an item given for the purpose. Returns when all has flown back.
    static void undo() {
        uiData::addSkillCount(SkillId::Undo, 1);
        tap(kUndo);
        runFrames(60);
        settle();
    }

    static void arm(std::string_view button, int skill) {
        uiData::addSkillCount(skill, 1);
        tap(button);
    }

    static bool comesUp(std::string_view path) {
        return runUntil([path] { return isShown(path); });
    }
};

}  // namespace test
