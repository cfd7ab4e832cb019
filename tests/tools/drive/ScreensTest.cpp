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

// A screen on its side at 32:9, the widest shape that the scenery past the layouts is drawn for: 4551 points across.
constexpr Size kWidestScreen{3840, 1080};
// The widest shape that the layouts are made for, with 240 points to spare on the right; a window on its side, with
// more than 1500; and the widest.
constexpr Size kWideScreens[] = {{1536, 2048}, {1920, 1080}, kWidestScreen};
// Laid under a screen or a dialog in turn, so that whatever it leaves uncovered, or only dims, shows.
constexpr Color kUnderneath{255, 0, 255};
constexpr Color kOtherUnderneath{0, 255, 0};
constexpr int kCell = 48;  // Pixels.

constexpr std::string_view kToTheHome = R"(
until LayerPrivacy 400
frames 60
tap LayerPrivacy/Button_0
until LayerHome
frames 60
)";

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

bool isUndrawn(const Image& shot, int x, int y) {
    return pixelAt(shot, x, y) == Pixel{0, 0, 0};
}

// Where nothing is drawn, the screen keeps the clear colour.
std::vector<std::pair<int, int>> undrawnCells(const Image& shot) {
    return cellsWhere(shot, [&](int x, int y) { return isUndrawn(shot, x, y); });
}

// Along the outermost rows and columns, which the cells do not look at: where a run of this many pixels that are so
// begins in one of them, and along which side.
constexpr int kEdgeRun = 24;
std::vector<std::string> edgeRunsWhere(const Image& shot, const std::function<bool(int x, int y)>& isSo) {
    struct Edge {
        std::string_view side;
        int length;
        std::function<std::pair<int, int>(int)> at;
    };
    const int right = shot.width - 1, top = shot.height - 1;
    const Edge edges[] = {
        {"top", shot.width, [](int i) { return std::pair(i, 0); }},
        {"bottom", shot.width, [&](int i) { return std::pair(i, top); }},
        {"left", shot.height, [](int i) { return std::pair(0, i); }},
        {"right", shot.height, [&](int i) { return std::pair(right, i); }},
    };
    std::vector<std::string> runs;
    for (const Edge& edge : edges) {
        for (int i = 0, run = 0; i < edge.length; ++i) {
            const auto [x, y] = edge.at(i);
            run = isSo(x, y) ? run + 1 : 0;
            if (run == kEdgeRun) runs.push_back(fmt::format("{} from {}", edge.side, i + 1 - kEdgeRun));
        }
    }
    return runs;
}

std::vector<std::string> undrawnEdges(const Image& shot) {
    return edgeRunsWhere(shot, [&](int x, int y) { return isUndrawn(shot, x, y); });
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
    const Image shot = driver.camera().shoot();
    EXPECT_THAT(undrawnCells(shot), IsEmpty());
    EXPECT_THAT(undrawnEdges(shot), IsEmpty());
}

const Visit kScenes[] = {
    {"Logo", "until LayerLogo\nframes 60"},
    {"Privacy", "until LayerPrivacy 400\nframes 60"},
    {"Home", std::string(kToTheHome)},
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

// A screen on its side is laid out 1280 points high.
int pixels(const Image& shot, float points) {
    return static_cast<int>(points * static_cast<float>(shot.height) / 1280);
}

// What lies past this on a screen is where a picture that repeats would show its first copy.
constexpr float kCopiesFrom = 2400;  // Points.
// A band of columns that is compared with every band of the same width further left.
constexpr int kBandWidth = 160;  // Pixels.
// Spans nearer than this to one another are too near to be copies that read as such.
constexpr int kNearestCopy = 80;  // Pixels.
// How much two bands differ at the least, in the mean of the channels' differences over every third pixel: near 0 for a
// copy, however its clouds have drifted, and far more than this between two parts of a garden or a wood.
constexpr double kLeastDifference = 6;

double differenceBetween(const Image& shot, int left, int otherLeft) {
    constexpr int kStride = 3;
    long total = 0;
    long samples = 0;
    for (int y = 0; y < shot.height; y += kStride) {
        for (int x = 0; x < kBandWidth; x += kStride) {
            const Pixel a = pixelAt(shot, left + x, y), b = pixelAt(shot, otherLeft + x, y);
            for (size_t channel = 0; channel < a.size(); ++channel) total += std::abs(a[channel] - b[channel]);
            samples += static_cast<long>(a.size());
        }
    }
    return static_cast<double>(total) / static_cast<double>(samples);
}

class WidestScreen : public testing::TestWithParam<Visit> {};

// Past the layouts, a garden or a wood is drawn on across all of the widest screen, and no span of it repeats one
// further left, as a picture laid again would.
TEST_P(WidestScreen, DrawsAllOfItWithNoCopies) {
    Driver driver({.screen = kWidestScreen});
    runScript(driver, GetParam().script);
    const Image shot = driver.camera().shoot();
    EXPECT_THAT(undrawnCells(shot), IsEmpty());
    EXPECT_THAT(undrawnEdges(shot), IsEmpty());
    for (int left = pixels(shot, kCopiesFrom); left + kBandWidth <= shot.width; left += kBandWidth * 3) {
        double least = std::numeric_limits<double>::max();
        int nearest = 0;
        for (int other = 0; other + kNearestCopy <= left; ++other) {
            const double difference = differenceBetween(shot, left, other);
            if (difference < least) std::tie(least, nearest) = std::pair(difference, other);
        }
        EXPECT_GT(least, kLeastDifference) << "the band at " << left << " px repeats the one at " << nearest;
    }
}

const Visit kSceneries[] = {
    {"Home", std::string(kToTheHome)},
    {"Loading", fmt::format("{}open LayerLoading\nframes 30", kToTheMap)},
    {"Map",
     fmt::format("{}unlock 900\nset curMapID 899\nopen LayerLoading\ngone LayerLoading 900\nframes 60", kToTheMap)},
    {"FestivalMap",
     fmt::format("{}open LayerMapLoop\nframes 60\ntap LayerFestivalInfo/Button_1\nframes 60", kToTheMap)},
    {"Holiday", fmt::format("{}open LayerHoliday\nframes 60", kToTheMap)},
    {"ChallengeMap", fmt::format("{}open LayerChallenge\nframes 120", kToTheMap)},
};
INSTANTIATE_TEST_SUITE_P(, WidestScreen, testing::ValuesIn(kSceneries),
                         [](const auto& test) { return std::string(test.param.name); });

class WideScreenTitle : public testing::TestWithParam<Size> {};

// The sky over the garden holds clouds all the way across a wide screen, low enough to be seen on one on its side.
TEST_P(WideScreenTitle, HasCloudsAllAcrossTheSky) {
    constexpr float kCloudsFrom = 1000, kSpan = 960, kSkyBelow = 520;  // Points, the last from the top.
    constexpr int kLeastCloud = 200;                                   // Pixels, of every other row and column.
    Driver driver({.screen = GetParam()});
    runScript(driver, kToTheHome);
    const Image shot = driver.camera().shoot();
    const auto isCloud = [&](int x, int y) {
        return std::ranges::all_of(pixelAt(shot, x, y), [](uint8_t channel) { return channel >= 235; });
    };
    // Spans of the same width, spread evenly from there to the right edge.
    const int first = pixels(shot, kCloudsFrom), span = pixels(shot, kSpan);
    const int count = (shot.width - first + span - 1) / span;
    for (int i = 0; i < count; ++i) {
        const int left = count > 1 ? first + (shot.width - span - first) * i / (count - 1) : first;
        int cloud = 0;
        for (int y = 0; y < pixels(shot, kSkyBelow); y += 2) {
            for (int x = left; x < left + span; x += 2) cloud += isCloud(x, y) ? 1 : 0;
        }
        EXPECT_GT(cloud, kLeastCloud) << "from " << left << " px";
    }
}
INSTANTIATE_TEST_SUITE_P(, WideScreenTitle, testing::Values(Size{1920, 1080}, kWidestScreen),
                         [](const auto& test) { return nameOf(test.param); });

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
        const std::function<bool(int, int)> showsThrough = isScreen ? std::function<bool(int, int)>(seen) : plain;
        EXPECT_THAT(cellsWhere(shot, showsThrough), IsEmpty()) << name;
        EXPECT_THAT(edgeRunsWhere(shot, showsThrough), IsEmpty()) << name;
    }
}
INSTANTIATE_TEST_SUITE_P(, WideScreenLayers, testing::ValuesIn(kWideScreens),
                         [](const auto& test) { return nameOf(test.param); });

}  // namespace
