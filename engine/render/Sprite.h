// Nodes that show one picture or one colour.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Anchored at its centre. It takes the size of each picture that it is given; setContentSize() then stretches the
// picture, keeping the borders of one that has slices.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);

    // A picture that cannot be loaded leaves the old one in place.
    bool setPicture(std::string_view name);
    void setPicture(const Picture& picture);
    const Picture& getPicture() const { return picture_; }

    // Mirrors the picture, and not the children.
    void setFlipped(bool x, bool y);
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture picture_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
