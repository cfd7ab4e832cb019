// A sprite drawn through a blur. It is sharp until its radius is above 0 and its sample count above 1.
#pragma once

#include "engine/render/Sprite.h"

class SpriteBlur : public engine::Sprite {
public:
    // Each gives null without a picture. The radius is in pixels of the texture, and `sampleNum` samples span it.
    // One made from a sprite shows the whole of that sprite's texture, not only its frame.
    static SpriteBlur* create(std::string_view file);
    static SpriteBlur* create(const engine::Sprite* sprite, float radius, float sampleNum);
    static SpriteBlur* createWithTexture(engine::Texture* texture, float radius, float sampleNum);

    // `rect` is in pixels from the texture's top left.
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect);
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect, float radius, float samples);

    void setBlurRadius(float radius);
    void setBlurSampleNum(float count);

    // Gives the sprite a new blur shader, for its present picture and settings.
    void initGLProgram();

private:
    static SpriteBlur* createWithPicture(const engine::Picture& picture, float radius, float sampleNum);
    bool initWithPicture(const engine::Picture& picture, float radius, float samples);

    float blurRadius = 0;
    float sampleNum = 0;
    bool hearsRendererRecreated_ = false;
};
