/*
 * Turns text into placed letters: decodes it, cuts it into paragraphs at line feeds and into lines
 * at the wrap width, then gives each letter a pen position. Subclasses supply the measures and
 * draw the letters. Every setter that affects the layout redoes it at once, so the content size is
 * always current.
 */
#include "engine/ui/Label.h"

#include "engine/ui/text/Utf8.h"

namespace engine {
Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setAlignment(TextAlign alignment) {
    alignment_ = alignment;
    layOut();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    layOut();
}

void Label::layOut() {
    const std::u32string characters = utf8::decode(text_);
    std::vector<Line> lines;
    // An empty line between two line feeds counts, but a final line feed adds none: "a\n" is one
    // line.
    for (size_t start = 0; start < characters.size();) {
        const size_t end = std::min(characters.find('\n', start), characters.size());
        addLines(std::u32string_view(characters).substr(start, end - start), lines);
        start = end + 1;
    }
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);

    const float height = lineHeight() * lines.size();
    letters_.clear();
    Vec2 pen{0, height};
    for (const Line& line : lines) {
        pen = {(width - line.width) * shareOfSlack(alignment_), pen.y - lineHeight()};
        for (size_t i = 0; i < line.pieces.size(); ++i) {
            const char32_t code = line.pieces[i].code;
            if (code != ' ') letters_.push_back({code, pen});
            pen.x += advance(code, i + 1 < line.pieces.size() ? line.pieces[i + 1].code : 0);
        }
    }

    // A width of 125 with a maximum of 100 gives 0.8. Letters keep their unshrunk positions;
    // shrunk() scales them when drawing.
    shrink_ = maxWidth_ > 0 && width > maxWidth_ ? maxWidth_ / width : 1;
    setContentSize({width * shrink_, height * shrink_});
    reportMissingLetters();
}

Label::Paragraph Label::split(std::u32string_view paragraph) const {
    Paragraph split;
    for (const char32_t code : paragraph) split.pieces.push_back({code});
    return split;
}

void Label::reorder(std::u32string_view, std::span<Piece>, bool) const {}

// Lines are broken in the order of the text, and each is then put in the order in which it reads.
void Label::addLines(std::u32string_view paragraph, std::vector<Line>& lines) const {
    Paragraph split = this->split(paragraph);
    std::span<Piece> rest = split.pieces;
    // The body runs at least once, so an empty paragraph still makes a line.
    do {
        const auto [kept, dropped] = takeLine(rest);
        const std::span<Piece> line = rest.first(kept);
        // A piece may stand for several characters, so the text advances by their lengths, not by
        // the number of pieces.
        size_t length = 0;
        for (const Piece& piece : rest.first(kept + dropped)) length += piece.length;
        reorder(paragraph.substr(0, length - dropped), line, split.rightToLeft);
        // Measured after reordering, since an advance can depend on the next piece.
        lines.push_back({{line.begin(), line.end()}, widthOf(line)});
        paragraph.remove_prefix(length);
        rest = rest.subspan(kept + dropped);
    } while (!rest.empty());
}

// A line ends at the last space that lets it fit. A word that is too long for any line is cut, unless it is one
// piece.
std::pair<size_t, size_t> Label::takeLine(std::span<const Piece> pieces) const {
    float width = 0;
    size_t lastSpace = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].code == ' ') lastSpace = i;
        width += advance(pieces[i].code, i + 1 < pieces.size() ? pieces[i + 1].code : 0);
        // With advances of 10 and a wrap width of 35, "ab cd" overflows at 'c': two pieces are
        // kept and the space is dropped. `i > 0` keeps at least one piece, without which
        // addLines() would never finish. A `lastSpace` of 0 means none, so a leading space is no
        // place to break.
        if (wrapWidth_ > 0 && width > wrapWidth_ && i > 0)
            return lastSpace > 0 ? std::pair{lastSpace, 1} : std::pair{i, 0};
    }
    return {pieces.size(), 0};
}

float Label::widthOf(std::span<const Piece> pieces) const {
    float width = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        width += advance(pieces[i].code, i + 1 < pieces.size() ? pieces[i + 1].code : 0);
    }
    return width;
}

DrawState Label::shrunk(const DrawState& state) const {
    return {state.transform * Transform{{shrink_, 0}, {0, shrink_}, {}}, state.tint};
}

}  // namespace engine
