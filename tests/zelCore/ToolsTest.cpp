#include "zelCore/Tools.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(FrameworkTools, SplitKeepsEmptyPieces) {
    EXPECT_THAT(cc::Tools::split("a,,b;", ",;"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(cc::Tools::split("", ","), ElementsAre(""));
    EXPECT_THAT(cc::Tools::split("a,b", ""), ElementsAre("a,b"));
}

TEST(FrameworkTools, NumbersAreReadFromTheStartOfTheText) {
    EXPECT_EQ(cc::Tools::toUInt64("18446744073709551615 players"), UINT64_MAX);
    EXPECT_EQ(cc::Tools::toUInt64("none"), 0u);
    EXPECT_EQ(cc::Tools::toInt(" -7px"), -7);
    EXPECT_EQ(cc::Tools::toFloat("+2.5"), 2.5f);
}
