#include "engine/ui/Label.h"

#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

char32_t characterAfter(std::u32string_view text, size_t index) {
    return index + 1 < text.size() && text[index + 1] != '\n' ? text[index + 1] : 0;
}

}  // namespace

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
    float width = 0;
    for (std::u32string_view rest = characters; !rest.empty();) {
        lines.push_back(takeLine(rest));
        width = std::max(width, lines.back().width);
    }

    const float height = lineHeight() * lines.size();
    letters_.clear();
    Vec2 pen{0, height};
    for (const Line& line : lines) {
        pen = {(width - line.width) * shareOfSlack(alignment_), pen.y - lineHeight()};
        for (size_t i = 0; i < line.text.size(); ++i) {
            if (line.text[i] != ' ') letters_.push_back({line.text[i], pen});
            pen.x += advance(line.text[i], characterAfter(line.text, i));
        }
    }

    shrink_ = maxWidth_ > 0 && width > maxWidth_ ? maxWidth_ / width : 1;
    setContentSize({width * shrink_, height * shrink_});
    reportMissingLetters();
}

// A line ends at a line feed, or at the last space that lets it fit. A word that is too long for any line is cut.
Label::Line Label::takeLine(std::u32string_view& text) const {
    const auto cut = [&text](size_t length, size_t dropped, float width) {
        const Line line{text.substr(0, length), width};
        text.remove_prefix(length + dropped);
        return line;
    };

    float width = 0;
    size_t lastSpace = 0;
    float widthAtSpace = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return cut(i, 1, width);
        if (text[i] == ' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        const float wider = width + advance(text[i], characterAfter(text, i));
        if (wrapWidth_ > 0 && wider > wrapWidth_ && i > 0) {
            return lastSpace > 0 ? cut(lastSpace, 1, widthAtSpace) : cut(i, 0, width);
        }
        width = wider;
    }
    return cut(text.size(), 0, width);
}

DrawState Label::shrunk(const DrawState& state) const {
    return {state.transform * Transform{{shrink_, 0}, {0, shrink_}, {}}, state.tint};
}

}  // namespace engine
