#include "engine/ui/LoadingBar.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Direction = LoadingBar::Direction;

bool isHorizontal(Direction direction) {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
}

// The share of the whole that fills first.
Rect filledPart(Size whole, float share, Direction direction) {
    const Size size =
        isHorizontal(direction) ? Size{whole.width * share, whole.height} : Size{whole.width, whole.height * share};
    const bool fromFarEnd = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    return {fromFarEnd ? Vec2{whole.width - size.width, whole.height - size.height} : Vec2{}, size};
}

}  // namespace

LoadingBar::LoadingBar() {
    setAnchorPoint({0.5f, 0.5f});
}

LoadingBar::LoadingBar(std::string_view picture) : LoadingBar() {
    setPicture(picture);
}

bool LoadingBar::setPicture(std::string_view name) {
    if (!picture_.replaceWith(name)) return false;
    setContentSize(picture_.size);
    return true;
}

void LoadingBar::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    if (percent_ == 0) return;
    const Size size = getContentSize();
    const float share = percent_ / 100;
    const Insets& slices = picture_.slices;

    if (slices == Insets{}) {
        Rect source = filledPart(picture_.size, share, direction_);
        source.origin.y = picture_.size.height - source.top();
        renderer.drawPicture(picture_.part(source), filledPart(size, share, direction_), state);
    } else {
        // Never shorter than its two ends, which would squash them.
        const float ends = isHorizontal(direction_) ? (slices.left + slices.right) / size.width
                                                    : (slices.top + slices.bottom) / size.height;
        renderer.drawPicture(picture_, filledPart(size, std::min(std::max(share, ends), 1.0f), direction_), state);
    }
}

}  // namespace engine
