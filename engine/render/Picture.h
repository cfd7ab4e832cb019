// Textures, and the named pictures that lie in them. Nothing here needs a GL context until it is drawn.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// Premultiplied RGBA, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class Texture : public Ref {
public:
    // Cached by name. Null, and a content error, when the file is missing or is no picture.
    static Texture* load(std::string_view file);

    explicit Texture(Image image);

    int getWidth() const;
    int getHeight() const;
};

// The borders of a nine-slice picture that keep their size, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// A rectangle of a texture. An empty picture draws nothing.
struct Picture {
    // A frame of a loaded sheet, else a picture that the content builder packed, else a file of its own.
    // Empty, and a content error, when there is none of that name.
    static Picture find(std::string_view name);
    static bool exists(std::string_view name);
    // Makes the frames of a ".plist" sheet known by name.
    static bool loadSheet(std::string_view file);

    explicit operator bool() const { return texture; }

    RefPtr<Texture> texture;
    Vec2 uvMin;  // Top left.
    Vec2 uvMax;
    Size size;  // Points, which need not be pixels.
    Insets slices;
};

}  // namespace engine
