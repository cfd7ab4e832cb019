// A font of pictures, from a text-format ".fnt" file. Its one page is a picture in the file's own folder, and all its
// measures are in that picture's points.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect source;  // From the page's top left.
        Vec2 offset;  // Right and down, from the pen at the top of the line.
        float advance = 0;
    };

    // Cached by name. Null, and a content error, when the file is missing or damaged.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);

    std::string file;
    std::string page;  // Only named, so that its texture can be freed while the font stays known.
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

}  // namespace engine
