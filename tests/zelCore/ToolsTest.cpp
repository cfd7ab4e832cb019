/*
 * Checks how text is split, how numbers are read from text, and how indices are tested against a
 * list.
 */
#include "zelCore/Tools.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>

#include "zelCore/component/editorData/LookUp.h"

using testing::ElementsAre;

TEST(FrameworkTools, SplitKeepsEmptyPieces) {
    // Each character of the second argument separates by itself. Two separators in a row, or one
    // at the end, leave an empty piece.
    EXPECT_THAT(cc::Tools::split("a,,b;", ",;"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(cc::Tools::split("", ","), ElementsAre(""));
    EXPECT_THAT(cc::Tools::split("a,b", ""), ElementsAre("a,b"));
}

TEST(FrameworkTools, NumbersAreReadFromTheStartOfTheText) {
    // The largest 64-bit value must fit, and reading stops at the first character that is not part
    // of the number.
    EXPECT_EQ(cc::Tools::toUInt64("18446744073709551615 players"), UINT64_MAX);
    EXPECT_EQ(cc::Tools::toUInt64("none"), 0u);
    EXPECT_EQ(cc::Tools::toInt(" -7px"), -7);
    EXPECT_EQ(cc::Tools::toFloat("+2.5"), 2.5f);
}

TEST(FrameworkTools, AnIndexFromAFileIsInsideItsListOrRefused) {
    const std::vector<int> three = {1, 2, 3};
    const std::array<int, 3> fixed = {};
    // The values lie just inside and just outside a list of three, and far out on both sides. -9
    // is not in the list, so a fallback can't be taken for an item.
    for (const int64_t index : {int64_t{-1}, int64_t{0}, int64_t{2}, int64_t{3}, int64_t{INT_MIN}, INT64_MAX}) {
        SCOPED_TRACE(index);
        const bool inside = index >= 0 && index < 3;
        EXPECT_EQ(cc::hasIndex(three, index), inside);
        EXPECT_EQ(cc::hasIndex(fixed, index), inside);
        EXPECT_EQ(cc::itemOr(three, index, -9), inside ? three[index] : -9);
    }
    EXPECT_FALSE(cc::hasIndex(three, size_t{3}));
    // As a signed number this would be -1, so the unsigned type is tested too.
    EXPECT_FALSE(cc::hasIndex(three, UINT64_MAX));
    EXPECT_TRUE(cc::hasIndex(three, 2u));
    EXPECT_FALSE(cc::hasIndex(std::vector<int>{}, 0));
}
