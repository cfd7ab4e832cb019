#include "engine/ui/TextLabel.h"

#include "engine/render/Renderer.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Typeface.h"

namespace engine {
namespace {

// In ems. The baseline lies where capitals and digits come out centred in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.25f;
constexpr float kWidestOutline = 0.4f;
constexpr int kSmallestRaster = 16;  // Pixels to the em.

// Letters are rasterized at one of few sizes, so that labels share them, and from 1.4 to 2 times as large as they
// are shown, which keeps them crisp between pixels and while they move.
int rasterSize(float shownPixelsPerEm) {
    constexpr int kSizes[] = {kSmallestRaster, 23, 32, 45, 64, 90, 128, 181};
    for (const int size : kSizes) {
        if (size >= shownPixelsPerEm * 1.4f) return size;
    }
    return GlyphAtlas::kLargestEm;
}

// A word is one picture in the atlas, so a long one is drawn from a smaller picture.
int wordRasterSize(char32_t word, int pixelsPerEm) {
    constexpr int kWidest = GlyphAtlas::kSide / 2;     // Pixels.
    const float ems = typeface::advance(word, 0) + 1;  // With room for what overhangs.
    while (pixelsPerEm > kSmallestRaster && ems * pixelsPerEm > kWidest) pixelsPerEm = pixelsPerEm * 2 / 3;
    return pixelsPerEm;
}

// Follows the node's scale only roughly, so that a dialog which springs open does not ask for every size on its way.
float roughScale(const Transform& transform) {
    const float scale = std::max(transform.xAxis.length(), transform.yAxis.length());
    return scale < 0.7f ? 0.5f : scale < 1.6f ? 1 : 2;
}

}  // namespace

TextLabel::TextLabel(std::string_view text, const TextStyle& style) : style_(style) {
    setString(text);
}

void TextLabel::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

float TextLabel::advance(char32_t code, char32_t next) const {
    // Outlines would close the gaps between words.
    return typeface::advance(code, next) * style_.size + (code == ' ' ? style_.outlineWidth : 0);
}

float TextLabel::lineHeight() const {
    return kLineHeight * style_.size;
}

Label::Paragraph TextLabel::split(std::u32string_view paragraph) const {
    return typeface::split(paragraph);
}

void TextLabel::reorder(std::u32string_view line, std::span<Piece> pieces, bool rightToLeft) const {
    typeface::reorder(line, pieces, rightToLeft);
}

void TextLabel::draw(Renderer& renderer, const DrawState& state) {
    const float em = style_.size;
    const Size size = getContentSize();
    const Rect reach = Rect::around(size.center(), {size.width + 2 * em, size.height + 2 * em});
    if (!(em > 0) || !renderer.canSee(state.transform.apply(reach))) return;

    const Transform transform = shrunk(state).transform;
    const int pixelsPerEm = rasterSize(em * roughScale(transform) * renderer.getPixelScale());
    const auto drawLetters = [&](ColorF color, float outlineEms) {
        const DrawState tinted{transform, state.tint * color};
        for (const Letter& letter : getLetters()) {
            const int size = typeface::isWord(letter.code) ? wordRasterSize(letter.code, pixelsPerEm) : pixelsPerEm;
            const GlyphAtlas::Key key{letter.code, static_cast<uint16_t>(size),
                                      static_cast<uint16_t>(std::ceil(outlineEms * size * 2))};
            const auto& [picture, area] = GlyphAtlas::get().find(key);
            const Vec2 corner = letter.pen + (area.origin + Vec2{0, kBaseline}) * em;
            renderer.drawPicture(picture, {corner, {area.size.width * em, area.size.height * em}}, tinted);
        }
    };

    // Every outline first, so that none covers the letter before it. Outlines overlap, which shows when they are
    // half transparent, so they fade ahead of the letters.
    ColorF outline = ColorF::from(style_.outline);
    outline.a = state.tint.a;
    if (style_.outlineWidth > 0) drawLetters(outline, std::min(style_.outlineWidth / em, kWidestOutline));
    drawLetters(ColorF::from(style_.fill), 0);
}

}  // namespace engine
