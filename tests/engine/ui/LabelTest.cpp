// Labels as text and measures. None of this opens a GL context.
#include <gmock/gmock.h>

#include "engine/ui/TextLabel.h"
#include "engine/ui/text/Coverage.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

Size sizeOf(std::string_view text) {
    return create<TextLabel>(text)->getContentSize();
}

TEST(Utf8, RoundTripsCharactersAndReplacesEachStrayByte) {
    EXPECT_EQ(utf8::decode("aé中😀"), U"aé中😀");
    EXPECT_EQ(utf8::encode(U"aé中😀"), "aé中😀");
    // Cut short, a lone trail byte, overlong, a surrogate, beyond the last character.
    for (const std::string bad : {"\xE4\xB8", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const std::u32string replaced(bad.size(), utf8::kInvalid);
        EXPECT_EQ(utf8::decode(bad), replaced);
        EXPECT_EQ(utf8::decode(bad + "z"), replaced + U"z");
    }
}

TEST(TextLabel, MeasuresWithKerningAndFallsBackByCharacter) {
    EXPECT_EQ(sizeOf(""), Size{});
    EXPECT_LT(sizeOf("AV").width, sizeOf("A").width + sizeOf("V").width - 0.5f);
    EXPECT_NEAR(sizeOf("中").width, TextStyle{}.size, 0.1f);
    EXPECT_EQ(sizeOf("a\U0010FFFF\xFF"), sizeOf("a??"));
    EXPECT_EQ(sizeOf(std::string_view("\0\t\r", 3)).width, 0);
}

TEST(TextLabel, WrapsBetweenWordsAndCutsOnlyWordsThatCannotFit) {
    const auto wrapped = [](std::string_view text, float width) {
        TextLabel* label = create<TextLabel>(text);
        label->setWrapWidth(width);
        return label->getContentSize();
    };
    const Size expected = sizeOf("pop all the\nbubbles\n\nnow");
    const Size actual = wrapped("pop all the bubbles\n\nnow", expected.width + 10);
    EXPECT_NEAR(actual.width, expected.width, 1);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(wrapped("中中中中中", 70), sizeOf("中中\n中中\n中"));
    EXPECT_EQ(wrapped("ooo", 1).height, sizeOf("o\no\no").height);
}

TEST(TextLabel, ShrinksOnlyWhileItIsTooWide) {
    TextLabel* label = create<TextLabel>("A very long nickname");
    label->setMaxWidth(100);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 100);
    EXPECT_LT(label->getContentSize().height, sizeOf("Al").height);
    label->setString("Al");
    EXPECT_EQ(label->getContentSize(), sizeOf("Al"));
}

TEST(Coverage, AnOutlineIsRoundAndSmooth) {
    Coverage dot(1, 1, {});
    dot.at(0, 0) = 255;
    const Coverage ring = dot.outline(5.5f);
    const auto centre = static_cast<int>(ring.pen.x);
    EXPECT_EQ(ring.get(centre + 5, centre), 255);
    EXPECT_NEAR(ring.get(centre + 6, centre), 128, 1);
    EXPECT_EQ(ring.get(centre - 3, centre - 4), 255);
    EXPECT_EQ(ring.get(centre - 5, centre - 5), 0);
}

}  // namespace
}  // namespace engine
