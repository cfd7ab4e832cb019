// The outline fonts, tried in turn for each character, and the words that their fonts shape as a whole. Which fonts
// there are, and in what order, the game's "fonts.txt" says: a resource name a line. Needs no GL.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ui/text/Coverage.h"

namespace engine::typeface {

inline constexpr int kNoFont = -1;

// Codes from here on stand for words that are drawn as a whole; below it they are characters.
inline constexpr char32_t kFirstWord = 0x110000;

constexpr bool isWord(char32_t code) {
    return code >= kFirstWord;
}

// The first font that has this character, or `preferred` if it has it too; kNoFont when none has it.
int fontFor(char32_t code, int preferred = kNoFont);
// As "fonts.txt" names it.
std::string_view fontName(int font);

// The code of a word that `font` shapes as a whole, for its script (an ISO 15924 tag, such as 'Arab' as four bytes
// from the first), in the direction in which it reads. The same word gets the same code.
char32_t word(int font, uint32_t script, bool rightToLeft, std::u32string_view text);

// From this character's or word's pen position to the next one's, in ems. `next` may be 0.
float advance(char32_t code, char32_t next);

// Empty for a character that leaves no ink. What no font has is the first font's missing-glyph box.
Coverage rasterize(char32_t code, int pixelsPerEm);

}  // namespace engine::typeface
