// Every screen and dialog of the real game, as the driver reaches them: each opens from its own file, and on a wide
// screen each fills all of it.
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/time/DataFestival.h"
#include "tests/support/Support.h"
#include "tools/drive/Samples.h"
#include "tools/drive/Script.h"

using namespace drive;
using namespace engine;
using testing::IsEmpty;

namespace {

// The widest shape that the layouts are made for, with 240 points to spare on the right; and a window on its side,
// with more than 1500.
constexpr Size kWideScreens[] = {{1536, 2048}, {1920, 1080}};
// Laid under a screen or a dialog in turn, so that whatever it leaves uncovered, or only dims, shows.
constexpr Color kUnderneath{255, 0, 255};
constexpr Color kOtherUnderneath{0, 255, 0};
constexpr int kCell = 48;  // Pixels.

constexpr std::string_view kToTheMap = R"(
until LayerPrivacy 400
frames 60
tap LayerPrivacy/Button_0
until LayerMapV 900
frames 30
)";

using Pixel = std::array<uint8_t, 3>;

Pixel pixelAt(const Image& shot, int x, int y) {
    const uint8_t* pixel = &shot.pixels[static_cast<size_t>(y * shot.width + x) * Image::kBytesPerPixel];
    return {pixel[0], pixel[1], pixel[2]};
}

// The top left corners, in pixels, of the cells in which every pixel looked at is so.
std::vector<std::pair<int, int>> cellsWhere(const Image& shot, const std::function<bool(int x, int y)>& isSo) {
    std::vector<std::pair<int, int>> cells;
    for (int top = 0; top + kCell <= shot.height; top += kCell) {
        for (int left = 0; left + kCell <= shot.width; left += kCell) {
            bool all = true;
            for (int i = 0; i < 9 && all; ++i) {
                all = isSo(left + kCell / 6 + i % 3 * kCell / 3, top + kCell / 6 + i / 3 * kCell / 3);
            }
            if (all) cells.emplace_back(left, top);
        }
    }
    return cells;
}

// Where nothing is drawn, the screen keeps the clear colour.
std::vector<std::pair<int, int>> undrawnCells(const Image& shot) {
    return cellsWhere(shot, [&](int x, int y) { return pixelAt(shot, x, y) == Pixel{0, 0, 0}; });
}

ColorLayer& layUnderneath(Driver& driver) {
    auto* underneath = create<ColorLayer>(kUnderneath);
    Director::get().replaceScene(sceneWith(underneath));
    driver.runFrames(1);
    return *underneath;
}

// Takes out what `open` put on the screen, so that the next one opens alone.
void takeAway(Driver& driver, std::string_view name) {
    driver.get(name).removeFromParent();
    driver.runFrames(1);
}

TEST(Samples, EveryDialogOpensFromItsFileInBothSeasons) {
    Driver driver;
    runScript(driver, kToTheMap);
    for (const int season : {1, 2}) {
        for (const std::string_view name : sampleNames()) {
            DataFestival::seasonResID = season;
            EXPECT_NO_THROW(runScript(driver, fmt::format("open {}\nframes 30", name))) << name << " " << season;
            takeAway(driver, name);
        }
    }
}

struct Visit {
    std::string_view name;
    std::string script;  // From the start.
};

std::string nameOf(Size screen) {
    return fmt::format("{}x{}", screen.width, screen.height);
}

class WideScreen : public testing::TestWithParam<std::tuple<Visit, Size>> {};

TEST_P(WideScreen, TheSceneDrawsAllOfIt) {
    const auto& [visit, screen] = GetParam();
    Driver driver({.screen = screen});
    runScript(driver, visit.script);
    EXPECT_THAT(undrawnCells(driver.camera().shoot()), IsEmpty());
}

const Visit kScenes[] = {
    {"Logo", "until LayerLogo\nframes 60"},
    {"Privacy", "until LayerPrivacy 400\nframes 60"},
    {"Home", "until LayerPrivacy 400\nframes 60\ntap LayerPrivacy/Button_0\nuntil LayerHome\nframes 60"},
    {"Map", std::string(kToTheMap)},
    {"Loading", fmt::format("{}open LayerLoading\nframes 30", kToTheMap)},
    {"WorldLevel", fmt::format("{}level world 25\nframes 60", kToTheMap)},
    {"FestivalLevel", fmt::format("{}level festival 5\nframes 60", kToTheMap)},
    {"ChallengeLevel", fmt::format("{}level challenge 3\nframes 60", kToTheMap)},
    {"LevelWon", fmt::format("{}level world 10\nframes 30\nopen LayerLevelWin\nframes 60", kToTheMap)},
};
INSTANTIATE_TEST_SUITE_P(, WideScreen, testing::Combine(testing::ValuesIn(kScenes), testing::ValuesIn(kWideScreens)),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<0>(test.param).name, nameOf(std::get<1>(test.param)));
                         });

class WideScreenLayers : public testing::TestWithParam<Size> {};

// Opened by themselves on a bare scene, each one on a wide screen hides it, or dims it, all over.
TEST_P(WideScreenLayers, HideOrDimAllThatLiesBeneath) {
    // These stand for a scene of their own.
    constexpr std::string_view kScreens[] = {"LayerBirdDress", "LayerBirdHouse", "LayerChallenge", "LayerHoliday",
                                             "LayerHome",      "LayerLoading",   "LayerLogo",      "LayerMapLoop"};
    // These light up a part of the map through a hole.
    constexpr std::string_view kHoles[] = {"LayerMapBoxPress", "LayerTeach"};

    Driver driver({.screen = GetParam()});
    runScript(driver, kToTheMap);
    for (const std::string_view name : sampleNames()) {
        if (std::ranges::find(kHoles, name) != std::end(kHoles)) continue;
        ColorLayer& underneath = layUnderneath(driver);
        runScript(driver, fmt::format("open {}\nframes 60", name));
        const Image shot = driver.camera().shoot();
        underneath.setColor(kOtherUnderneath);
        const Image other = driver.camera().shoot();

        const auto plain = [&](int x, int y) {
            return pixelAt(shot, x, y) == Pixel{kUnderneath.r, kUnderneath.g, kUnderneath.b};
        };
        const auto seen = [&](int x, int y) { return pixelAt(shot, x, y) != pixelAt(other, x, y); };
        const bool isScreen = std::ranges::find(kScreens, name) != std::end(kScreens);
        EXPECT_THAT(cellsWhere(shot, isScreen ? std::function<bool(int, int)>(seen) : plain), IsEmpty()) << name;
    }
}
INSTANTIATE_TEST_SUITE_P(, WideScreenLayers, testing::ValuesIn(kWideScreens),
                         [](const auto& test) { return nameOf(test.param); });

}  // namespace
