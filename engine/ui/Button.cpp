/*
 * Chooses a picture from the widget's bright and pressed states at each draw, and stretches it to
 * the content size. Loading a normal picture also sets that size, until someone sets one from
 * outside.
 */
#include "engine/ui/Button.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Alpha stays at 1, so pressing darkens the picture without making it more transparent.
constexpr ColorF kPressedShade{0.88f, 0.88f, 0.88f, 1};

}  // namespace

Button::Button() {
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
}

Button::Button(std::string_view normalPicture) : Button() {
    setNormalPicture(normalPicture);
}

bool Button::setNormalPicture(std::string_view name) {
    if (!normalPicture_.replaceWith(name)) return false;
    // Calls the base directly, as the override would mark the size as the button's own.
    if (!hasOwnSize_) Widget::setContentSize(normalPicture_.size);
    return true;
}

bool Button::setPressedPicture(std::string_view name) {
    return pressedPicture_.replaceWith(name);
}

bool Button::setDisabledPicture(std::string_view name) {
    return disabledPicture_.replaceWith(name);
}

const Picture& Button::getPicture() const {
    // Being not bright comes before being pressed.
    if (!isBright() && disabledPicture_) return disabledPicture_;
    return isPressed() && pressedPicture_ ? pressedPicture_ : normalPicture_;
}

void Button::setContentSize(Size size) {
    hasOwnSize_ = true;
    Widget::setContentSize(size);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    const ColorF tint = isPressed() && !pressedPicture_ ? state.tint * kPressedShade : state.tint;
    renderer.drawPicture(getPicture(), {{}, getContentSize()}, {state.transform, tint});
}

}  // namespace engine
