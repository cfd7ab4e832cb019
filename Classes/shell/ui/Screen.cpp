/*
 * Fits the design resolution to the proportions of the director's screen and turns what is left
 * over into offsets. fitDesignToScreen() stores the result in uiData, and the spare functions and
 * coinCorner() only read it back, so it has to run before they give values for the current screen.
 */
#include "shell/ui/Screen.h"

#include "engine/scene/Director.h"
#include "shell/player/uiData.h"

using namespace engine;

namespace {

struct Shape {
    int upToRatio;  // Height over width, in hundredths.
    Size design;
    Fit fit;
};

// Sorted by upToRatio, as the binary search below needs. The last row's bound is the largest int,
// so a row is found for every ratio.
constexpr Shape kShapes[] = {
    {176, {800, 1280}, Fit::FixedHeight},
    {177, {720, 1280}, Fit::Stretch},
    {221, {720, 1520}, Fit::FixedWidth},
    {std::numeric_limits<int>::max(), {720, 1600}, Fit::FixedWidth},
};

// The points left over along one side, when the screen is scaled to fit along the other.
int sparePoints(float pixels, float layoutPoints, float otherPixels, float otherPoints) {
    // For a 1080 by 2400 screen the width gives a scale of 1.5, so the height has (2400 - 1280 *
    // 1.5) / 1.5 = 320 points to spare.
    const auto scale = static_cast<float>(static_cast<double>(otherPixels) / otherPoints);
    return scale > 0 ? static_cast<int>(std::max((pixels - layoutPoints * scale) / scale, 0.0f)) : 0;
}

}  // namespace

void fitDesignToScreen() {
    Director& director = Director::get();
    const Size screen = director.getScreenSize();
    const int width = uiData::mobile_Screen_Width = static_cast<int>(screen.width);
    const int height = uiData::mobile_Screen_Height = static_cast<int>(screen.height);

    // A width of zero gives ratio 0, and so the first shape, instead of a division by zero.
    const int ratio = width > 0 ? height * 100 / width : 0;
    const Shape& shape = *std::ranges::lower_bound(kShapes, ratio, {}, &Shape::upToRatio);
    director.setDesignResolution(shape.design, shape.fit);

    uiData::mobile_NeedUpUI = shape.fit == Fit::FixedWidth;
    uiData::mobile_NeedRightUI = shape.fit == Fit::FixedHeight;
    // Cleared first, since a stretched shape sets none of these below and would keep the offsets
    // of an earlier call.
    uiData::mobileOffX = uiData::mobileOffY = uiData::boardOffY = 0;
    if (uiData::mobile_NeedUpUI) {
        uiData::mobileOffY = uiData::boardOffY =
            sparePoints(screen.height, kLayoutSize.height, screen.width, kLayoutSize.width);
    }
    if (uiData::mobile_NeedRightUI) {
        uiData::mobileOffX = sparePoints(screen.width, kLayoutSize.width, screen.height, kLayoutSize.height);
    }
}

Vec2 spare::height() {
    return {0, uiData::mobileOffY};
}

Vec2 spare::halfHeight() {
    return {0, uiData::mobileOffY / 2};
}

Vec2 spare::half() {
    return {uiData::mobileOffX / 2, uiData::mobileOffY / 2};
}

Size spare::screen() {
    return {kLayoutSize.width + uiData::mobileOffX, kLayoutSize.height + uiData::mobileOffY};
}

Vec2 coinCorner() {
    return Vec2{50, 1220} + spare::height();
}
