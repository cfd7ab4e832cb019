/*
 * Draws the director's screen on an off-screen surface and turns the result into images. Camera
 * owns the surface and the renderer, while the free functions work on finished images: `cropped`
 * and `tiled` both start from a white image and fill it through `copy`. What cannot be done is
 * thrown as a Failure.
 */
#include "tools/drive/Camera.h"

#include "engine/scene/Director.h"
#include "tools/drive/Failure.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kLargestSheet = 2000;  // Pixels, either way.
constexpr int kGap = 4;
constexpr int kChannels = Image::kBytesPerPixel;

std::unique_ptr<Surface> openSurface() {
    auto surface = Surface::open({.size = Director::get().getScreenSize(), .offscreen = true});
    if (!surface) throw Failure("there is no OpenGL to draw with");
    return surface;
}

struct Box {
    int x, y, width, height;  // From the top left.
};

Image whiteImage(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels, 255)};
}

// Fills `box` of the target from the source's pixels at (x, y), averaging `shrink` by `shrink` of them into each.
void copy(const Image& source, int x, int y, int shrink, Image& target, Box box) {
    for (int row = 0; row < box.height; ++row) {
        // Goes byte by byte so that each channel is averaged on its own. Nothing here checks
        // bounds: the caller keeps both areas inside their images.
        for (int byte = 0; byte < box.width * kChannels; ++byte) {
            int sum = 0;
            // `i` walks the square of source pixels, the remainder going across and the quotient
            // down.
            for (int i = 0; i < shrink * shrink; ++i) {
                const int sourceX = x + byte / kChannels * shrink + i % shrink;
                const int sourceY = y + row * shrink + i / shrink;
                sum += source.pixels[(sourceY * source.width + sourceX) * kChannels + byte % kChannels];
            }
            target.pixels[((box.y + row) * target.width + box.x) * kChannels + byte] =
                static_cast<uint8_t>(sum / (shrink * shrink));
        }
    }
}

}  // namespace

// `surface_` is declared before `renderer_`, so the GL context is there when the renderer is made
// and outlasts it.
Camera::Camera() : surface_(openSurface()) {}

int Camera::draw() {
    renderer_.drawScreenWhenReady(Director::get().getScreenSize());
    renderer_.waitUntilDrawn();
    return renderer_.getDrawCallCount();
}

Image Camera::shoot() {
    renderer_.drawScreen(Director::get().getScreenSize());
    return renderer_.readPixels();
}

Image cropped(const Image& shot, const Rect& area) {
    const Size visible = Director::get().getVisibleSize();
    // Shares are clamped, so an area partly off the screen is cut at the edge, and one wholly
    // outside comes to nothing and fails below.
    const auto toPixel = [](float share, int side) {
        return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(side)));
    };
    const int left = toPixel(area.left() / visible.width, shot.width);
    // Design points count upwards and pixel rows downwards, hence the 1 minus.
    const int top = toPixel(1 - area.top() / visible.height, shot.height);
    // Taken between two rounded edges, so areas that adjoin neither overlap nor leave a gap.
    const int width = toPixel(area.right() / visible.width, shot.width) - left;
    const int height = toPixel(1 - area.bottom() / visible.height, shot.height) - top;
    if (width <= 0 || height <= 0) throw Failure("that area is not on the screen");

    Image part = whiteImage(width, height);
    copy(shot, left, top, 1, part, {0, 0, width, height});
    return part;
}

Image tiled(std::span<const Image> frames) {
    // There must be at least one frame, and the first gives the size for all.
    const Image& first = frames.front();
    const int count = static_cast<int>(frames.size());
    // The columns that would make the sheet square. Ten frames of 720 by 1280 give 4.2, so 5
    // columns in 2 rows.
    const double squareColumns = std::sqrt(static_cast<double>(count) * first.height / first.width);
    const int rows = (count - 1) / static_cast<int>(std::ceil(squareColumns)) + 1;
    // Counted again from the rows to avoid a ragged last row: 6 frames at 5 columns need 2 rows,
    // and so become 3 by 2.
    const int columns = (count - 1) / rows + 1;
    // Rounds up: 5 columns of 720 are 3600 pixels, which takes a shrink of 2. The gaps are not
    // counted.
    const int shrink = (std::max(columns * first.width, rows * first.height) - 1) / kLargestSheet + 1;
    const int width = first.width / shrink;
    const int height = first.height / shrink;

    Image sheet = whiteImage(columns * (width + kGap) - kGap, rows * (height + kGap) - kGap);
    for (int i = 0; i < count; ++i) {
        copy(frames[i], 0, 0, shrink, sheet,
             {i % columns * (width + kGap), i / columns * (height + kGap), width, height});
    }
    return sheet;
}

void writePicture(const Image& image, const std::string& file) {
    if (!savePng(image, file)) throw Failure("the picture was not saved");
}

}  // namespace drive
