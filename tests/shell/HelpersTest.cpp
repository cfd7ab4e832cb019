/*
 * Checks by their results a JSON reader that answers a wrong kind or malformed text with a missing
 * value, a random source that repeats its draws for the same seed and clock, and the game's own
 * draws from a range or by percentage.
 */
#include <gmock/gmock.h>

#include <set>

#include "shell/Json.h"
#include "shell/RandomSource.h"
#include "shell/Tools.h"
#include "tests/support/GameRun.h"

using namespace testing;

namespace {

TEST(Json, GivesOnlyWhatIsThereAndOfTheKindAskedFor) {
    const Json list = Json::parse(R"({"list": [1, 2.5, "a\"[", true, 5000000000]})")["list"];
    EXPECT_EQ(list.elements().size(), 5);
    EXPECT_EQ(list[0].toInt(), 1);
    EXPECT_EQ(list[1].toDouble(), 2.5);
    EXPECT_EQ(list[2].toString(), "a\"[");
    EXPECT_EQ(list[3].toBool(), true);
    EXPECT_EQ(list[4].toInt64(), 5000000000);
    // None of these is an int: 2.5 is a fraction, the next two are of other kinds, 5000000000 is
    // too large and index 5 is past the end.
    for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(list[i].toInt(), std::nullopt);
    // A lookup in a missing value gives another missing value, so a long path needs only one check
    // at its end.
    EXPECT_FALSE(list["name"][3]["deeper"].exists());
}

TEST(Json, RefusesHostileText) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth)).exists());
    // In turn: nesting past the limit, a closing bracket with nothing open, text after the value,
    // a string that ends within its escape, and a number too large for a double.
    for (const std::string& text : {nested(1'000'000), std::string(1'000'000, ']') + nested(1'000'000),
                                    std::string("[1] x"), std::string("\"\\"), std::string("1e999999999999")}) {
        EXPECT_FALSE(Json::parse(text).exists());
    }
}

TEST(RandomSource, TheRunSeedAndTheClockDecideTheDraws) {
    const auto draws = [](uint32_t seed, std::string_view time) {
        // The clock and the run seed must both be set before `seedFromClock`, which draws on them.
        test::setClock(time);
        RandomSource::setRunSeed(seed);
        RandomSource::seedFromClock();
        return std::vector{RandomSource::next(), RandomSource::next()};
    };
    const std::vector<int> first = draws(1, "2026-03-02T10:00:00");
    EXPECT_EQ(draws(1, "2026-03-02T10:00:00"), first);
    EXPECT_NE(draws(2, "2026-03-02T10:00:00"), first);
    EXPECT_NE(draws(1, "2026-03-02T10:00:01"), first);
}

TEST(GameTools, DrawsCoverTheirRangeAndNoMore) {
    std::set<int> seen;
    std::map<int, int> happened;
    for (int i = 0; i < 100'000; ++i) {
        seen.insert(Tools::getRandomInt(4));
        for (const int percent : {0, 1, 100}) happened[percent] += Tools::isHappened(percent);
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
    // The middle window lies around 2000 of 100,000, so `isHappened(1)` comes true about twice in
    // a hundred calls.
    EXPECT_THAT(happened, ElementsAre(Pair(0, 0), Pair(1, AllOf(Gt(1800), Lt(2200))), Pair(100, 100'000)));
    EXPECT_EQ(Tools::getRandomInt(0), 0);
}

}  // namespace
