// Labels as text and measures. None of this opens a GL context.
#include <gmock/gmock.h>

#include "engine/ui/TextLabel.h"
#include "engine/ui/text/Coverage.h"
#include "engine/ui/text/Pieces.h"
#include "engine/ui/text/Typeface.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

// Measures in the default style. The label needs no scene for this.
Size sizeOf(std::string_view text) {
    return create<TextLabel>(text)->getContentSize();
}

TEST(Utf8, RoundTripsCharactersAndReplacesEachStrayByte) {
    EXPECT_EQ(utf8::decode("aé中😀"), U"aé中😀");
    EXPECT_EQ(utf8::encode(U"aé中😀"), "aé中😀");
    // Cut short, a lone trail byte, overlong, a surrogate, beyond the last character.
    for (const std::string bad : {"\xE4\xB8", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // One replacement for each byte, not for each broken sequence: the four bytes of the last
        // case give four.
        const std::u32string replaced(bad.size(), utf8::kInvalid);
        EXPECT_EQ(utf8::decode(bad), replaced);
        // Decoding must pick up right after the bad bytes, so a sequence cut short may not swallow
        // the z.
        EXPECT_EQ(utf8::decode(bad + "z"), replaced + U"z");
    }
}

TEST(TextLabel, MeasuresWithKerningAndFallsBackByCharacter) {
    EXPECT_EQ(sizeOf(""), Size{});
    // The pair has to be more than half a point narrower than its letters, which rounding alone
    // should not explain.
    EXPECT_LT(sizeOf("AV").width, sizeOf("A").width + sizeOf("V").width - 0.5f);
    EXPECT_NEAR(sizeOf("中").width, TextStyle{}.size, 0.1f);
    // The length is given because a plain literal would end at its leading zero byte.
    EXPECT_EQ(sizeOf(std::string_view("\0\t\r", 3)).width, 0);
    // What no font has is one box, as wide as any other; a stray byte is the replacement character.
    EXPECT_EQ(sizeOf("a\U0010FFFF"), sizeOf("a\U0010FFFE"));
    // A quarter of the font size is the least width that still counts as a visible box.
    EXPECT_GT(sizeOf("a\U0010FFFF").width, sizeOf("a").width + TextStyle{}.size / 4);
    EXPECT_EQ(sizeOf("\xFF"), sizeOf("\uFFFD"));
    // Both are invisible direction marks, which must not turn into boxes.
    EXPECT_EQ(sizeOf("a\u2067\u2069"), sizeOf("a"));
}

// Returns the codes from left to right as they are drawn. A shaped word adds a single code, so the
// length counts pieces and not letters. The pieces are reordered in place, with the direction that
// split found for the paragraph.
std::u32string visualOrder(std::u32string_view text) {
    typeface::Paragraph paragraph = typeface::split(text);
    typeface::reorder(text, paragraph.pieces, paragraph.rightToLeft);
    std::u32string codes;
    for (const typeface::Piece& piece : paragraph.pieces) codes += piece.code;
    return codes;
}

TEST(TextLabel, JoinedAndStackedScriptsAreShapedAWordAtATime) {
    // Joined or combined into one, letters are narrower than they are one by one.
    const auto apart = [](std::u32string_view word) {
        // Measuring each letter as a label of its own keeps neighbours from joining, which gives
        // the width to beat.
        float width = 0;
        for (const char32_t letter : word) width += sizeOf(utf8::encode({&letter, 1})).width;
        return width;
    };
    EXPECT_LT(sizeOf("سلام").width, apart(U"سلام") * 0.9f);
    EXPECT_LT(sizeOf("क्षत्रिय").width, apart(U"क्षत्रिय") * 0.9f);
    for (const std::u32string word : {U"سلام", U"क्षत्रिय", U"ปิ่น"}) {
        const std::u32string pieces = visualOrder(word);
        // The whole word has to be one piece before its code can be looked at.
        ASSERT_EQ(pieces.size(), 1);
        EXPECT_TRUE(typeface::isWord(pieces[0]));
    }
    // Letters that keep their shapes stay one by one, so that every text shares them.
    EXPECT_EQ(visualOrder(U"Жаворонок 中文 한글"), U"Жаворонок 中文 한글");
}

TEST(TextLabel, RightToLeftTextReadsRightToLeftWithItsNumbersAndLatinLeftToRight) {
    // The first letter with a direction sets that of the paragraph. Here it is Latin, so abc stays
    // on the left and the Hebrew is reversed in its place; in the next line it is Hebrew, and the
    // order of the parts is reversed too.
    EXPECT_EQ(visualOrder(U"abc אבג"), U"abc גבא");
    EXPECT_EQ(visualOrder(U"אבג 42 abc"), U"abc 42 גבא");
    // Brackets are mirrored as they change sides; merely reversing the codes would leave them
    // facing outwards.
    EXPECT_EQ(visualOrder(U"(אב)"), U"(בא)");
    const std::u32string arabic = visualOrder(U"علي 42");
    // One shaped word, a space and two digits. The digits keep their own order to the left of the
    // word.
    ASSERT_EQ(arabic.size(), 4);
    EXPECT_EQ(arabic.substr(0, 3), U"42 ");
    EXPECT_TRUE(typeface::isWord(arabic[3]));
}

// The word's pen and baseline are found behind a fence: a letter drawn as a word lands where it does by itself.
TEST(TextLabel, AWordIsDrawnWhereItsLettersWouldBeAtEverySize) {
    // The script's four-letter tag packed into one number, with the first letter in the top byte.
    const uint32_t latin = 'L' << 24 | 'a' << 16 | 't' << 8 | 'n';
    for (const bool rightToLeft : {false, true}) {
        // The code that comes back is passed to rasterize just like a character.
        const char32_t word = typeface::word(0, latin, rightToLeft, U"H");
        // Each size is about 1.41 times the one before, as from 16 to 23 to 32.
        for (const int size : {16, 23, 32, 45, 64, 90, 128, 181, 256}) {
            SCOPED_TRACE(fmt::format("{} pixels, right to left {}", size, rightToLeft));
            const Coverage shaped = typeface::rasterize(word, size);
            const Coverage alone = typeface::rasterize('H', size);
            // One pixel of tolerance allows for rounding in finding the pen.
            EXPECT_NEAR(shaped.pen.x, alone.pen.x, 1);
            EXPECT_NEAR(shaped.pen.y, alone.pen.y, 1);
            EXPECT_NEAR(shaped.width, alone.width, 1);
            EXPECT_NEAR(shaped.height, alone.height, 1);
        }
    }
    for (const std::u32string name : {U"김민준", U"محمد", U"ปิ่นสุดา", U"क्षत्रिय"}) {
        for (const int size : {16, 45, 256}) {
            // A name may be one piece or several, as Hangul is not joined into words, so ink is
            // asked of each piece.
            for (const typeface::Piece& piece : typeface::split(name).pieces) {
                EXPECT_FALSE(typeface::rasterize(piece.code, size).ink.empty()) << utf8::encode(name) << " " << size;
            }
        }
    }
}

TEST(TextLabel, WrapsBetweenWordsAndCutsOnlyWordsThatCannotFit) {
    const auto wrapped = [](std::string_view text, float width) {
        TextLabel* label = create<TextLabel>(text);
        label->setWrapWidth(width);
        return label->getContentSize();
    };
    const Size expected = sizeOf("pop all the\nbubbles\n\nnow");
    // The 10 points spare the first line from breaking through rounding, but leave no room for
    // another word.
    const Size actual = wrapped("pop all the bubbles\n\nnow", expected.width + 10);
    EXPECT_NEAR(actual.width, expected.width, 1);
    EXPECT_EQ(actual.height, expected.height);
    // Each character is as wide as the font size, so 70 points hold two. There are no spaces, yet
    // lines may break between these characters.
    EXPECT_EQ(wrapped("中中中中中", 70), sizeOf("中中\n中中\n中"));
    // Not even one letter fits, and still each line takes one, so wrapping comes to an end.
    EXPECT_EQ(wrapped("ooo", 1).height, sizeOf("o\no\no").height);
}

TEST(TextLabel, ShrinksOnlyWhileItIsTooWide) {
    TextLabel* label = create<TextLabel>("A very long nickname");
    label->setMaxWidth(100);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 100);
    EXPECT_LT(label->getContentSize().height, sizeOf("Al").height);
    // The scale has to be worked out anew for each text; a short one returns to full size.
    label->setString("Al");
    EXPECT_EQ(label->getContentSize(), sizeOf("Al"));
}

TEST(Coverage, AnOutlineIsRoundAndSmooth) {
    Coverage dot(1, 1, {});
    dot.at(0, 0) = 255;
    const Coverage ring = dot.outline(5.5f);
    // The outline widens the grid on every side, and pen tells where the dot went. The grid is as
    // high as it is wide, so one number serves for column and row.
    const auto centre = static_cast<int>(ring.pen.x);
    EXPECT_EQ(ring.get(centre + 5, centre), 255);
    // 6 pixels out is half a pixel beyond the 5.5 asked for, which leaves about half of 255.
    EXPECT_NEAR(ring.get(centre + 6, centre), 128, 1);
    // 3 across and 4 down are 5 away and covered. 5 and 5 are about 7.1 away and empty, where a
    // square outline would have ink.
    EXPECT_EQ(ring.get(centre - 3, centre - 4), 255);
    EXPECT_EQ(ring.get(centre - 5, centre - 5), 0);
}

}  // namespace
}  // namespace engine
