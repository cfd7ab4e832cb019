// What the three kinds of label share: UTF-8 text, set in lines. A label is anchored at its centre, and its content
// size follows its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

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
        char32_t code;
        Vec2 pen;  // The bottom left of its place in its line, before shrinking.
    };

    Label();

    // The font's measures, in points. `next` is 0 at the end of a line.
    virtual float advance(char32_t code, char32_t next) const = 0;
    virtual float lineHeight() const = 0;

    // To be called when those measures change.
    void layOut();
    // Runs after each layout, for fonts that should have every letter.
    virtual void reportMissingLetters() const {}

    const std::vector<Letter>& getLetters() const { return letters_; }
    // The state to draw the letters with: the label's own, shrunk to the maximum width.
    DrawState shrunk(const DrawState& state) const;

private:
    struct Line {
        std::u32string_view text;
        float width;
    };

    Line takeLine(std::u32string_view& text) const;

    std::string text_;
    std::vector<Letter> letters_;
    TextAlign alignment_ = TextAlign::Center;
    float wrapWidth_ = 0;
    float maxWidth_ = 0;
    float shrink_ = 1;
};

}  // namespace engine
