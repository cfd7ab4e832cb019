#include "zelCore/SpriteBlur.h"

#include "engine/scene/CustomEvents.h"

using namespace engine;

namespace {

constexpr const char* kBlurShader = R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

vec4 blurred() {
    float r = blurRadius;
    float stride = r / sampleNum;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float x = -r; x < r; x += stride) {
        for (float y = -r; y < r; y += stride) {
            float weight = (r - abs(x)) * (r - abs(y));
            sum += texture2D(u_texture, v_uv + vec2(x, y) / resolution) * weight;
            total += weight;
        }
    }
    return sum / total;
}

void main() {
    gl_FragColor = (blurRadius > 0.0 && sampleNum > 1.0 ? blurred() : texture2D(u_texture, v_uv)) * v_color;
})";

}  // namespace

SpriteBlur* SpriteBlur::create(std::string_view file) {
    return createWithPicture(Picture::find(file), 0, 0);
}

SpriteBlur* SpriteBlur::create(const Sprite* sprite, float radius, float sampleNum) {
    return sprite ? createWithTexture(sprite->getPicture().texture, radius, sampleNum) : nullptr;
}

SpriteBlur* SpriteBlur::createWithTexture(Texture* texture, float radius, float sampleNum) {
    return texture ? createWithPicture(Picture::whole(texture), radius, sampleNum) : nullptr;
}

SpriteBlur* SpriteBlur::createWithPicture(const Picture& picture, float radius, float sampleNum) {
    auto* sprite = engine::create<SpriteBlur>();
    return sprite->initWithPicture(picture, radius, sampleNum) ? sprite : nullptr;
}

bool SpriteBlur::initWithTexture(Texture* texture, const Rect& rect) {
    return initWithTexture(texture, rect, 0, sampleNum);
}

bool SpriteBlur::initWithTexture(Texture* texture, const Rect& rect, float radius, float samples) {
    return texture && initWithPicture(Picture::whole(texture).part(rect), radius, samples);
}

bool SpriteBlur::initWithPicture(const Picture& picture, float radius, float samples) {
    if (!picture) return false;
    setPicture(picture);
    blurRadius = radius;
    sampleNum = samples;
    // A new GL context has none of the old shaders.
    if (!hearsRendererRecreated_) {
        engine::CustomEvents::get().addListener(engine::kEventRendererRecreated, *this, [this] { initGLProgram(); });
        hearsRendererRecreated_ = true;
    }
    initGLProgram();
    return true;
}

void SpriteBlur::initGLProgram() {
    const Texture* texture = getPicture().texture;
    if (!texture) return;
    setShader(engine::create<Shader>(kBlurShader));
    getShader()->setUniform("resolution", Vec2(texture->getWidth(), texture->getHeight()));
    setBlurRadius(blurRadius);
    setBlurSampleNum(sampleNum);
}

void SpriteBlur::setBlurRadius(float radius) {
    blurRadius = radius;
    if (Shader* shader = getShader()) shader->setUniform("blurRadius", radius);
}

void SpriteBlur::setBlurSampleNum(float count) {
    sampleNum = count;
    if (Shader* shader = getShader()) shader->setUniform("sampleNum", count);
}
