// The one texture from which all text labels draw. Letters are white, and are put there when first drawn. When it is
// full it starts afresh, so its memory is bounded whatever is shown.
#pragma once

#include <bit>
#include <map>
#include <unordered_map>

#include "engine/render/Picture.h"
#include "engine/ui/text/Coverage.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kLargestEm = 256;  // Pixels.
    static constexpr int kSide = 2048;      // Pixels.

    struct Key {
        char32_t code;
        uint16_t pixelsPerEm;
        uint16_t outlineHalfPixels;  // 0 for the letter itself.

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        Picture picture;  // Empty for a letter without ink.
        Rect area;        // In ems, from the letter's place on the baseline.
    };

    static GlyphAtlas& get();

    // Good until the next call.
    const Glyph& find(Key key);

private:
    struct Hash {
        size_t operator()(Key key) const { return std::bit_cast<uint64_t>(key); }
    };
    // A row that is filled from the left with glyphs of about one height.
    struct Shelf {
        int top = 0;
        int used = 0;
    };
    struct Spot {
        int x, y;
    };

    Glyph add(const Coverage& shape, int pixelsPerEm);
    Spot reserve(int width, int height);
    void startAfresh();

    RefPtr<Texture> texture_;
    std::unordered_map<Key, Glyph, Hash> glyphs_;
    std::map<int, Shelf> shelves_;  // The open one of each height.
    int usedHeight_ = 0;
};

}  // namespace engine
