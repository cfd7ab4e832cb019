/*
 * Supplies Label with the advances, kerning and line height of a loaded font, and draws each
 * letter from the font's page. Until a font is set, the measures are 0 and nothing is drawn.
 */
#include "engine/ui/BitmapLabel.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/text/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view fontFile, std::string_view text) {
    setFont(fontFile);
    setString(text);
}

bool BitmapLabel::setFont(std::string_view file) {
    const auto font = BitmapFont::load(file);
    // `font_` changes only after the page has been replaced, so glyph rectangles and page stay a
    // matching pair when either fails.
    if (!font || !page_.replaceWith(font->page)) return false;
    font_ = font;
    layOut();
    return true;
}

float BitmapLabel::advance(char32_t code, char32_t next) const {
    if (!font_ || !font_->glyphs.contains(code)) return 0;
    const auto kerning = font_->kerning.find({code, next});
    return font_->glyphs.at(code).advance + (kerning != font_->kerning.end() ? kerning->second : 0);
}

float BitmapLabel::lineHeight() const {
    return font_ ? font_->lineHeight : 0;
}

void BitmapLabel::reportMissingLetters() const {
    // Uses `font_` unchecked, so the test for a font must come first below.
    const auto isMissing = [this](const Letter& letter) { return !font_->glyphs.contains(letter.code); };
    if (font_ && std::ranges::any_of(getLetters(), isMissing)) {
        log::contentError("font {} cannot show \"{}\"", font_->file, getString());
    }
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!font_) return;
    const DrawState letterState = shrunk(state);
    for (const auto& [code, pen] : getLetters()) {
        const auto found = font_->glyphs.find(code);
        if (found == font_->glyphs.end()) continue;
        const auto& [source, offset, advance] = found->second;
        const Vec2 corner = pen + Vec2{offset.x, font_->lineHeight - offset.y - source.size.height};
        renderer.drawPicture(page_.part(source), {corner, source.size}, letterState);
    }
}

}  // namespace engine
