#include "engine/ui/text/GlyphAtlas.h"

#include "engine/base/Lasting.h"
#include "engine/scene/CustomEvents.h"
#include "engine/ui/text/Typeface.h"

namespace engine {
namespace {

constexpr int kShelfStep = 8;  // Shelf heights are multiples of this.
// Clear pixels round a glyph. The inner ring is drawn, for a smooth edge; the outer keeps the neighbours out of it.
constexpr int kBorder = 2;

Image toWhiteImage(const Coverage& shape) {
    Image image{shape.width + 2 * kBorder, shape.height + 2 * kBorder};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * Image::kBytesPerPixel);
    auto pixel = image.pixels.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            pixel = std::fill_n(pixel, Image::kBytesPerPixel, shape.get(x - kBorder, y - kBorder));
        }
    }
    return image;
}

}  // namespace

GlyphAtlas& GlyphAtlas::get() {
    static GlyphAtlas& atlas = [&]() -> GlyphAtlas& {
        GlyphAtlas& made = lasting<GlyphAtlas>();
        // Its texture comes back blank, so the letters are put in again as they are drawn.
        CustomEvents::get().addListener(kEventRendererRecreated, [&made] { made.startAfresh(); });
        return made;
    }();
    return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::find(Key key) {
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    Coverage shape = typeface::rasterize(key.code, key.pixelsPerEm);
    if (key.outlineHalfPixels > 0) shape = shape.outline(key.outlineHalfPixels / 2.0f);
    // Words are drawn smaller than the atlas, but whatever is larger is left out.
    const bool fits = std::max(shape.width, shape.height) + 2 * kBorder <= kSide;
    Glyph glyph = shape.ink.empty() || !fits ? Glyph{} : add(shape, key.pixelsPerEm);
    return glyphs_[key] = std::move(glyph);
}

GlyphAtlas::Glyph GlyphAtlas::add(const Coverage& shape, int pixelsPerEm) {
    Image image = toWhiteImage(shape);
    const Spot spot = reserve(image.width, image.height);
    texture_->write(spot.x, spot.y, std::move(image));

    const Vec2 topLeft = Vec2{spot.x, spot.y} + Vec2{kBorder - 1, kBorder - 1};
    const Vec2 extent{shape.width + 2, shape.height + 2};
    const Vec2 bottomLeft{-shape.pen.x - 1, shape.pen.y - shape.height - 1};
    const Size ems{extent.x / pixelsPerEm, extent.y / pixelsPerEm};
    return {{texture_, topLeft / kSide, (topLeft + extent) / kSide, ems}, {bottomLeft / pixelsPerEm, ems}};
}

GlyphAtlas::Spot GlyphAtlas::reserve(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto open = shelves_.find(shelfHeight);
    if (open == shelves_.end() || open->second.used + width > kSide) {
        if (!texture_ || usedHeight_ + shelfHeight > kSide) startAfresh();
        shelves_[shelfHeight] = {usedHeight_, 0};
        usedHeight_ += shelfHeight;
    }
    Shelf& shelf = shelves_[shelfHeight];
    return {std::exchange(shelf.used, shelf.used + width), shelf.top};
}

// On a new texture, since the renderer may still hold letters from the old one that it has yet to draw.
void GlyphAtlas::startAfresh() {
    texture_ = create<Texture>(Image{kSide, kSide});
    glyphs_.clear();
    shelves_.clear();
    usedHeight_ = 0;
}

}  // namespace engine
