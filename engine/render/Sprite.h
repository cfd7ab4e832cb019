// Nodes that show one picture or one colour.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"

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
    void setBlend(Blend blend) { blendFunc_ = blend == Blend::Additive ? kBlendAdditive : kBlendPremultiplied; }
    BlendFunc getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(BlendFunc blend) { blendFunc_ = blend; }

    // Null is the standard shader.
    Shader* getShader() const { return shader_; }
    void setShader(Shader* shader) { shader_ = shader; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture picture_;
    RefPtr<Shader> shader_;
    BlendFunc blendFunc_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

// Fills its content with its colour. As large as the visible area unless it is given a size.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kWhite, uint8_t opacity = 255);
    ColorLayer(Color color, uint8_t opacity, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
