// What the three kinds of label share: UTF-8 text, set in lines. A label is anchored at its centre, and its content
// size follows its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/text/Pieces.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// How much of the room that a line does not need lies to its left.
constexpr float shareOfSlack(TextAlign alignment) {
    return alignment == TextAlign::Left ? 0 : alignment == TextAlign::Center ? 0.5f : 1;
}

class Label : public Node {
public:
    const std::string& getString() const { return text_; }
    // Costs nothing when the label has this text already. '\n' starts a line.
    void setString(std::string_view text);

    // How the lines stand to one another; centred at first. The anchor places the whole.
    void setAlignment(TextAlign alignment);
    // Breaks lines between words so that none is wider, in points. 0 for never.
    void setWrapWidth(float width);
    // Text that would be wider is drawn smaller. 0 for no limit.
    void setMaxWidth(float width);

protected:
    struct Letter {
        char32_t code;  // A character, or what `split` made of several.
        Vec2 pen;       // The bottom left of its place in its line, before shrinking.
    };
    using Piece = typeface::Piece;
    using Paragraph = typeface::Paragraph;

    Label();

    // The font's measures, in points. `next` is 0 at the end of a line.
    virtual float advance(char32_t code, char32_t next) const = 0;
    virtual float lineHeight() const = 0;
    // What a paragraph, text without line feeds, is drawn as. At first each character by itself, from the left.
    virtual Paragraph split(std::u32string_view paragraph) const;
    // Puts the pieces of one line, which stand for all of `line`, in the order in which they are seen. At first they
    // stay as they are.
    virtual void reorder(std::u32string_view line, std::span<Piece> pieces, bool rightToLeft) const;

    // To be called when those measures change.
    void layOut();
    // Runs after each layout, for fonts that should have every letter.
    virtual void reportMissingLetters() const {}

    const std::vector<Letter>& getLetters() const { return letters_; }
    // The state to draw the letters with: the label's own, shrunk to the maximum width.
    DrawState shrunk(const DrawState& state) const;

private:
    struct Line {
        std::vector<Piece> pieces;  // In the order in which they are seen.
        float width;
    };

    void addLines(std::u32string_view paragraph, std::vector<Line>& lines) const;
    // How many pieces the next line keeps, and how many spaces that end it are dropped.
    std::pair<size_t, size_t> takeLine(std::span<const Piece> pieces) const;
    float widthOf(std::span<const Piece> pieces) const;

    std::string text_;
    std::vector<Letter> letters_;
    TextAlign alignment_ = TextAlign::Center;
    float wrapWidth_ = 0;
    float maxWidth_ = 0;
    float shrink_ = 1;
};

}  // namespace engine
