/*
 * Builds picture, clip and particle names from one table that is indexed by colour.
 */
#include "board/bubbles/BubblePictures.h"

#include <fmt/format.h>

#include "shell/time/DataFestival.h"

namespace {

struct ColorNames {
    std::string_view stem;
    std::string_view particles;
    std::string_view fox;
};

// The rows must stay in the order of BubbleColor. The first is for None, and its "red" is what
// burstParticles() uses for a bubble without a colour.
constexpr ColorNames kNames[kColorCount] = {
    {"", "red", ""},
    {"hong", "red", "bubbles/honghong.png"},
    {"lv", "green", "bubbles/lvlv.png"},
    {"huang", "yellow", "bubbles/huanghuang.png"},
    {"lan", "blue", "bubbles/lanlan.png"},
    {"zi", "purple", "bubbles/zizi.png"},
    {"baolan", "SapphireBlue", "bubbles/lvbaolan.png"},
};

// The set is a prefix to the file name: "f_" with the stem "hong" gives "bubbles/f_hong.png".
std::string pictureIn(std::string_view set, BubbleColor color) {
    return color == BubbleColor::None ? "" : fmt::format("bubbles/{}{}.png", set, colorStem(color));
}

}  // namespace

std::string_view colorStem(BubbleColor color) {
    return kNames[indexOf(color)].stem;
}

std::string normalPicture(BubbleColor color) {
    return pictureIn("", color);
}

std::string bubblePicture(BubbleColor color) {
    if (!DataFestival::isInFestivalMode) return normalPicture(color);
    // Any seasonResID other than 1 or 2 falls to the "c_" set.
    return pictureIn(DataFestival::seasonResID == 2 ? "d_" : DataFestival::seasonResID == 1 ? "f_" : "c_", color);
}

std::string_view foxPicture(BubbleColor color) {
    return kNames[indexOf(color)].fox;
}

std::string tailParticles(BubbleColor color) {
    // None is caught here because its row would otherwise give a red trail.
    if (color == BubbleColor::None) return "";
    return fmt::format("particles/bubble_tail_{}.plist", kNames[indexOf(color)].particles);
}

std::string burstParticles(BubbleColor color) {
    return fmt::format("particles/bubble_explode_{}.plist", kNames[indexOf(color)].particles);
}
