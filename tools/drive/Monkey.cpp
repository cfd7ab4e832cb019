#include "tools/drive/Monkey.h"

#include "engine/scene/Director.h"
#include "shell/time/Dates.h"
#include "shell/ui/LayerBase.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kLongestPause = 20;  // Frames.
constexpr double kTripSeconds[] = {1, 30, 120, 2 * kSecondsPerHour, kSecondsPerDay};

template <class T>
std::vector<T*> only(const std::vector<Node*>& nodes) {
    std::vector<T*> found;
    for (Node* node : nodes) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

// The screens and dialogs that are showing.
std::string describeScreen() {
    std::string names;
    for (const LayerBase* layer : only<LayerBase>(visibleNodes())) names += classOf(*layer) + " ";
    return names;
}

std::vector<Widget*> buttonsBelow(const Node& root) {
    std::vector<Widget*> buttons = only<Widget>(visibleNodes(root));
    std::erase_if(buttons, [](const Widget* button) { return !button->takesTouches() || !isInReach(*button); });
    return buttons;
}

const Node& frontDialog(const Node& root) {
    const std::vector<LayerBase*> dialogs = only<LayerBase>(visibleNodes(root));
    return dialogs.empty() ? root : frontDialog(*dialogs.front());
}

Vec2 anywhere(Random& random) {
    const Size visible = Director::get().getVisibleSize();
    return {random.between(0, visible.width), random.between(0, visible.height)};
}

void tapAnywhere(Driver& driver) {
    driver.tap(anywhere(driver.random()));
}

void tapButtonBelow(Driver& driver, const Node& root) {
    const std::vector<Widget*> buttons = buttonsBelow(root);
    if (buttons.empty()) return tapAnywhere(driver);
    driver.tap(*buttons[driver.random().below(static_cast<int>(buttons.size()))]);
}

struct Move {
    int percent;
    void (*make)(Driver&);
};

constexpr Move kMoves[] = {
    {50, [](Driver& driver) { tapButtonBelow(driver, frontDialog(*Director::get().getRunningScene())); }},
    {15, [](Driver& driver) { tapButtonBelow(driver, *Director::get().getRunningScene()); }},
    {20, tapAnywhere},
    {10,
     [](Driver& driver) {
         const Vec2 from = anywhere(driver.random());
         driver.drag(from, anywhere(driver.random()));
     }},
    {4, [](Driver& driver) { driver.pressBack(); }},
    {1, [](Driver& driver) { driver.visitBackground(kTripSeconds[driver.random().below(std::size(kTripSeconds))]); }},
};

void makeMove(Driver& driver) {
    int roll = driver.random().below(100);
    for (const Move& move : kMoves) {
        roll -= move.percent;
        if (roll < 0) return move.make(driver);
    }
}

}  // namespace

void runMonkey(Driver& driver, int frames) {
    const uint64_t start = Director::get().getFrameCount();
    const auto played = [start] { return static_cast<int>(Director::get().getFrameCount() - start); };

    std::string screen = describeScreen();
    int screenSince = 0;
    while (played() < frames) {
        makeMove(driver);
        driver.runFrames(std::min(driver.random().below(kLongestPause), frames - played()));

        if (std::string now = describeScreen(); now != screen) {
            screen = std::move(now);
            screenSince = played();
        } else if (played() - screenSince > Driver::kPatience) {
            throw Failure("nothing has left this screen in {} frames: {}", Driver::kPatience, screen);
        }
    }
}

}  // namespace drive
