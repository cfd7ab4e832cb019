// A paragraph of text as what is drawn of it: each character by itself, but a word in a script whose letters take
// their shapes from their neighbours as one piece, shaped by its font as a whole; and, where some of it reads right
// to left, the order in which it stands on the screen.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::typeface {

struct Piece {
    char32_t code;        // A character, or a word (see Typeface.h).
    uint32_t length = 1;  // The characters of the text that it stands for.
    uint8_t level = 0;    // Its embedding level in the bidirectional algorithm: odd reads right to left.
};

struct Paragraph {
    std::vector<Piece> pieces;  // In the order of the text.
    bool rightToLeft = false;   // Which its first strong character decides.
};

// `text` holds no line feed.
Paragraph split(std::u32string_view text);

// Puts the pieces of one line of a paragraph, which stand for all of `line`, in the order in which they stand on the
// screen, from the left.
void reorder(std::u32string_view line, std::span<Piece> pieces, bool rightToLeft);

// The font that draws each character of the paragraph, as "fonts.txt" names it; empty for one that no font has.
std::vector<std::string_view> fontsOf(std::u32string_view text);

}  // namespace engine::typeface
