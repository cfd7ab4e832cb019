#include "tools/drive/Bot.h"

#include "board/geometry/Math.h"
#include "play/GamePlayLayer.h"
#include "play/dialogs/LayerTeach.h"
#include "tools/drive/ShotJudge.h"

using namespace engine;

namespace drive {
namespace {

// Degrees.
constexpr int kWidestAim = static_cast<int>(Board::kMaxAimAngle) - 1;
constexpr int kNarrowestWindow = 2;
constexpr float kHandShake = 0.9f;

constexpr int kMostBounces = 2;      // As far as the long dotted line shows.
constexpr float kFingerReach = 330;  // From the cannon: clear of the buttons at every angle.
constexpr int kLessonFrames = 40;    // For a tutorial step to come in.
constexpr int kMostTouches = 400;

GamePlayLayer& runningLevel() {
    if (!GamePlayLayer::_instance) throw Failure("no level is running");
    return *GamePlayLayer::_instance;
}

// A run of whole degrees whose shots all come to the same.
struct Window {
    Landing landing;
    int first;
    int width;
};

Vec2 fingerAt(const GamePlayLayer& play, float degrees) {
    return play.getCannonPos() + Math::getVector(degrees) * kFingerReach;
}

std::vector<Window> findWindows(const GamePlayLayer& play) {
    std::vector<Window> windows;
    for (int degrees = -kWidestAim; degrees <= kWidestAim; ++degrees) {
        const Board::Trace trace = play.getBoard().traceShot(fingerAt(play, static_cast<float>(degrees)), true);
        if (trace.cell && trace.path.count() - 2 > kMostBounces) continue;
        const Landing landing(trace);
        if (!windows.empty() && windows.back().first + windows.back().width == degrees &&
            windows.back().landing == landing) {
            ++windows.back().width;
        } else {
            windows.push_back({landing, degrees, 1});
        }
    }
    return windows;
}

float chooseAim(const GamePlayLayer& play, Random& random) {
    const ShotJudge judge(play);
    float aim = 0;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const auto& [landing, first, width] : findWindows(play)) {
        if (width < kNarrowestWindow) continue;
        // Among equals it takes a wide window, and does not always take the same.
        const float worth =
            judge.worthOf(landing) + 0.05f * static_cast<float>(std::min(width, 5)) + random.between(0, 0.2f);
        if (worth <= bestWorth) continue;
        bestWorth = worth;
        aim = static_cast<float>(first) + static_cast<float>(width - 1) / 2;
    }
    return aim + random.between(-kHandShake, kHandShake);
}

// Does what the step asks. True when that was a shot.
bool followLesson(Driver& driver, GamePlayLayer& play) {
    driver.runFrames(kLessonFrames);
    LayerTeach* lesson = LayerTeach::on(play);
    if (!lesson) return false;
    const bool isShot = lesson->getStep() == TeachStep::FirstShot || lesson->getStep() == TeachStep::BankShot;
    if (Node* button = findNode("LayerTeach/Button_Continue")) {
        driver.tap(*button);
    } else {
        driver.tap(lesson->getFinger()->getWorldPosition());
    }
    return isShot;
}

}  // namespace

Outcome autoplay(Driver& driver) {
    const RefPtr<GamePlayLayer> held = &runningLevel();
    GamePlayLayer& play = *held;
    const Level& level = play.getLevel();
    // The game's state is that of the level before until this one's scene has come in.
    driver.waitFor("GamePlayLayer");
    const auto isOver = [&] {
        return GameState::_isEnded || (GameState::_state == TurnState::Ready && level.remainMove <= 0);
    };

    int shots = 0;
    for (int touches = 0; touches < kMostTouches; ++touches) {
        if (!driver.runUntil([&] { return isOver() || play.canShoot(); })) throw Failure("the turn does not end");
        if (isOver()) return {GameState::_isEnded, shots, level.remainMove};
        if (LayerTeach::on(play)) {
            shots += followLesson(driver, play);
        } else {
            driver.tap(fingerAt(play, chooseAim(play, driver.random())));
            shots += GameState::_state != TurnState::Ready;
        }
    }
    throw Failure("the level takes no more shots");
}

int awaitStars(Driver& driver) {
    if (!driver.runUntil([] { return GameState::_isPaused; })) throw Failure("bonus time does not end");
    return std::min(runningLevel().getStarProgress() / 100, 3);
}

}  // namespace drive
