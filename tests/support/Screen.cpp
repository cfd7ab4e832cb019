/*
 * Draws the director's running scene on an off-screen surface and hands the pixels back as a Shot,
 * which is then probed by design points. Surface and renderer live together in one Screen that the
 * accessors and shoot() share.
 */
#include "tests/support/Screen.h"

#include <fmt/format.h>

#include "engine/base/Lasting.h"
#include "engine/platform/Surface.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace test {
namespace {

constexpr Size kLargestScreen{1440, 2560};
constexpr int kRounding = 3;

struct Screen {
    static std::unique_ptr<Surface> open() {
        auto surface = Surface::open({.size = kLargestScreen, .offscreen = true});
        if (!surface) throw std::runtime_error("there is no off-screen GL");
        return surface;
    }

    // Declared before the renderer, so that it is opened first and destroyed last.
    std::unique_ptr<Surface> surface = open();
    Renderer renderer;
};

}  // namespace

Color Shot::at(Vec2 point) const {
    const int x = static_cast<int>(point.x * image.width / visible.width);
    // Design y grows upwards while image rows run downwards, hence the flip. In a 1440x2560 image
    // of a 720x1280 view, (360, 640) is column 720, row 2559 - 1280 = 1279. Points must lie below
    // the visible width and height.
    const int y = image.height - 1 - static_cast<int>(point.y * image.height / visible.height);
    const uint8_t* pixel = &image.pixels.at(static_cast<size_t>(y * image.width + x) * Image::kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2]};
}

testing::AssertionResult Shot::shows(Vec2 point, Color color) const {
    const Color seen = at(point);
    const int error = std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
    return testing::AssertionResult(error <= kRounding)
           << fmt::format("({}, {}) is {} {} {}", point.x, point.y, seen.r, seen.g, seen.b);
}

void Shot::save(const std::filesystem::path& png) const {
    EXPECT_TRUE(savePng(image, png));
}

Renderer& renderer() {
    return lasting<Screen>().renderer;
}

Surface& surface() {
    return *lasting<Screen>().surface;
}

Shot shoot() {
    const Director& director = Director::get();
    renderer().drawScreen(director.getScreenSize());
    return {renderer().readPixels(), director.getVisibleSize(), renderer().getDrawCallCount()};
}

}  // namespace test
