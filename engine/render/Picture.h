// The named pictures that lie in textures. Nothing here needs a GL context until it is drawn.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

// The borders of a nine-slice picture that keep their size, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

// A rectangle of a texture. An empty picture draws nothing.
struct Picture {
    // A frame of a loaded sheet, else a picture that the content builder packed, else a file of its own.
    // Empty, and a content error, when there is none of that name.
    static Picture find(std::string_view name);
    static bool exists(std::string_view name);
    // Makes the frames of a ".plist" sheet known by name.
    static bool loadSheet(std::string_view file);

    // All of a texture, at `density` pixels to the point.
    static Picture whole(Texture* texture, float density = 1);

    // Becomes the picture of that name. One that cannot be loaded leaves this as it is.
    bool replaceWith(std::string_view name);
    // A piece without slices. `area` is in points from the top left, with y down.
    Picture part(const Rect& area) const;

    explicit operator bool() const { return texture; }

    RefPtr<Texture> texture;
    Vec2 uvMin;  // Top left.
    Vec2 uvMax;
    Size size;  // Points, which need not be pixels.
    Insets slices;
};

}  // namespace engine
