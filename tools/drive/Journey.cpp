#include "tools/drive/Journey.h"

#include <map>

#include "engine/scene/Director.h"
#include "engine/ui/PageView.h"
#include "map/LayerMapV.h"
#include "play/GamePlayLayer.h"
#include "play/dialogs/LayerTeach.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataChallenge.h"
#include "tools/drive/Bot.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kGlanceFrames = 10;
// A lesson opens only when its dialog has come in.
constexpr int kFirstLookFrames = 40;
constexpr int kMaxTries = 30;
// From one level's result to the next.
constexpr uint64_t kLongestRound = uint64_t{10} * 60 * kFramesPerSecond;

// The ways onward, of which the first that shows is taken. Other dialogs get their lowest-numbered button.
const std::map<std::string, std::vector<int>> kAnswers = {
    {"LayerLevelRequst", {1}},     {"LayerLevelWin", {1}},        {"LayerLevelLose", {2}},
    {"LayerLuckyDraw", {4, 2, 1}}, {"LayerWeeklyReward", {2, 0}}, {"LayerMapLoop", {}},
};
const std::vector<int> kAnyButton = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The screen or dialog that a touch would reach first.
Node& frontLayer(Node& root) {
    for (Node* node : visibleNodes(root)) {
        if (dynamic_cast<LayerBase*>(node) || dynamic_cast<GamePlayLayer*>(node)) return frontLayer(*node);
    }
    return root;
}

Node& frontLayer() {
    return frontLayer(*Director::get().getRunningScene());
}

bool tapIfShown(Driver& driver, Node& layer, std::string_view name) {
    for (Node* node : visibleNodes(layer)) {
        const auto* button = dynamic_cast<Widget*>(node);
        if (!button || node->getName() != name || !button->takesTouches() || !isInReach(*node)) continue;
        driver.tap(*node);
        return true;
    }
    return false;
}

void answer(Driver& driver, Node& dialog) {
    const auto known = kAnswers.find(classOf(dialog));
    for (const int number : known == kAnswers.end() ? kAnyButton : known->second) {
        if (tapIfShown(driver, dialog, fmt::format("Button_{}", number))) return;
    }
}

void followLesson(Driver& driver, LayerTeach& lesson) {
    if (tapIfShown(driver, lesson, "Button_Continue")) return;
    if (const Node* finger = lesson.getFinger()) driver.tap(finger->getWorldPosition());
}

// Out of moves, it gives up rather than buy more.
void playLevel(Driver& driver, GamePlayLayer& play) {
    if (play.canShoot()) {
        autoplay(driver);
    } else if (play.getLevel().remainMove <= 0) {
        tapIfShown(driver, play, "Button_8");
    }
}

bool waitsOnMap(Node& front) {
    return dynamic_cast<LayerMapV*>(&front) && !LayerMapV::isBusy;
}

// Scrolls back to the cursor if need be.
void chooseLevel(Driver& driver, Node& map) {
    if (tapIfShown(driver, map, "Button_5") || tapIfShown(driver, map, "Button_6")) return;
    const int position = uiData::curMapID - uiData::getPageLevelID(0);
    driver.tap(driver.get(fmt::format("ProjectNode_Lv_{}/Button_0", position + 1)));
}

// Takes the first level of the page that lacks a star. False when none does.
bool chooseChallenge(Driver& driver, Node& map) {
    const auto& pages = map.require<PageView>("PageView_map");
    const int page = pages.getCurrentPage();
    for (int position = 0; position < DataChallenge::kLevelsPerPage; ++position) {
        if (DataChallenge::getMapStar(page * DataChallenge::kLevelsPerPage + position) >= kMaxStars) continue;
        if (pages.isVisible()) tapIfShown(driver, *pages.getPage(page), fmt::format("Button_{}", position));
        return true;
    }
    return false;
}

}  // namespace

void runJourney(Driver& driver, int wins) {
    std::string screen;
    int tries = 0;
    uint64_t lastResult = Director::get().getFrameCount();
    for (;; driver.runFrames(kGlanceFrames)) {
        const uint64_t now = Director::get().getFrameCount();
        if (now - lastResult > kLongestRound) throw Failure("stuck at {}, level {}", screen, uiData::curMapID + 1);
        if (Director::get().isChangingScene()) continue;

        const RefPtr<Node> front = &frontLayer();
        const bool isNew = std::exchange(screen, classOf(*front)) != classOf(*front);
        if (isNew && screen == "LayerLevelWin") {
            lastResult = now;
            tries = 0;
            --wins;
        } else if (isNew && screen == "LayerLevelLose") {
            lastResult = now;
            if (++tries == kMaxTries) throw Failure("level {} was lost {} times", uiData::curMapID + 1, tries);
        }
        if (wins <= 0 && (waitsOnMap(*front) || screen == "LayerLevelRequst")) return;

        if (isNew) {
            driver.runFrames(kFirstLookFrames);
        } else if (auto* lesson = dynamic_cast<LayerTeach*>(front.get())) {
            followLesson(driver, *lesson);
        } else if (dynamic_cast<LayerMapV*>(front.get())) {
            if (waitsOnMap(*front)) chooseLevel(driver, *front);
        } else if (screen == "LayerChallenge") {
            if (wins <= 0 || !chooseChallenge(driver, *front)) return;
        } else if (auto* play = dynamic_cast<GamePlayLayer*>(front.get())) {
            playLevel(driver, *play);
        } else {
            answer(driver, *front);
        }
    }
}

}  // namespace drive
