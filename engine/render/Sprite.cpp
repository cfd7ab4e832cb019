/*
 * Draws a picture or a plain colour over the node's content area, in the node's own coordinates. A
 * sprite sets the renderer's shader and blend function before its picture and puts the defaults
 * back afterwards, so neither leaks into the nodes drawn next.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

bool Sprite::setPicture(std::string_view name) {
    // On failure the content size stays as well, so a stretched sprite keeps its stretch.
    if (!picture_.replaceWith(name)) return false;
    setContentSize(picture_.size);
    return true;
}

void Sprite::setPicture(const Picture& picture) {
    picture_ = picture;
    setContentSize(picture.size);
}

void Sprite::setFlipped(bool x, bool y) {
    flippedX_ = x;
    flippedY_ = y;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    const Rect area{{}, getContentSize()};
    if (shader_) renderer.setShader(shader_);
    const Blend blend = renderer.useBlendFunc(blendFunc_);
    if (flippedX_ || flippedY_) {
        // Negating an axis moves the picture to the other side of the origin, and the offset
        // brings it back over the same area. At width 100, x = 30 becomes -30 + 100 = 70. The
        // mirror is the right-hand factor, so it acts before the node's own transform.
        const Transform mirror{{flippedX_ ? -1 : 1, 0},
                               {0, flippedY_ ? -1 : 1},
                               {flippedX_ ? area.right() : 0, flippedY_ ? area.top() : 0}};
        renderer.drawPicture(picture_, area, {state.transform * mirror, state.tint}, blend);
    } else {
        renderer.drawPicture(picture_, area, state, blend);
    }
    if (blendFunc_ != kBlendPremultiplied) renderer.useBlendFunc(kBlendPremultiplied);
    if (shader_) renderer.setShader(nullptr);
}

ColorLayer::ColorLayer(Color color, uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, uint8_t opacity, Size size) : ColorLayer(color, opacity) {
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawColor({{}, getContentSize()}, state);
}

}  // namespace engine
