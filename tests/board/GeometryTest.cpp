// The angles, draws, lines and arcs on which aiming and the shot's path rest.
#include <gmock/gmock.h>

#include <set>

#include "board/geometry/CircleTo.h"
#include "board/geometry/Line.h"
#include "board/geometry/Math.h"
#include "shell/RandomSource.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using engine::Vec2;

// Tries the geometry helpers on small cases whose answers can be worked out by hand, mostly held
// in tables. Places along a line are fractions of the way from its start to its end, so 0.5 is the
// middle, and values below 0 or above 1 lie beyond the ends. Outputs that a failed query must
// leave alone start at 99, which no case expects as a result. The arc test alone needs a scene and
// running frames.
constexpr float kNear = 1e-4f;

// The tolerance is a radius round the point, not a limit for each axis, and a distance equal to it
// still matches.
MATCHER_P2(IsNear, point, tolerance, "") {
    return arg.distanceTo(point) <= tolerance;
}

TEST(Geometry, AnglesTurnClockwiseFromStraightUp) {
    // Left of straight up counts as negative, so {-1, -1} is -135 and not 225, while straight down
    // is +180.
    const struct {
        Vec2 vector;
        float degrees;
    } kCases[] = {{{0, 1}, 0}, {{1, 0}, 90}, {{1, 1}, 45}, {{0, -1}, 180}, {{-1, 0}, -90}, {{-1, -1}, -135}};
    for (const auto& [vector, degrees] : kCases) {
        EXPECT_NEAR(Math::getRotation(vector), degrees, kNear) << vector.x << ", " << vector.y;
        // getVector() gives a vector of length 1, so {1, 1} has to be normalized to about {0.707,
        // 0.707} before it is compared.
        EXPECT_THAT(Math::getVector(degrees), IsNear(vector.normalized(), kNear)) << degrees;
    }
    EXPECT_NEAR(Math::getRotation({2, 3}, {3, 3}), 90, kNear);
}

TEST(Geometry, DrawsStayInTheirRangeAndAnEmptyOneDrawsNothing) {
    // Seeding twice with 7 shows whether an empty range uses up a number. If one of the four draws
    // below took one, the last next() would give the second number of the sequence instead of the
    // first.
    RandomSource::setRunSeed(7);
    const int first = RandomSource::next();
    RandomSource::setRunSeed(7);
    EXPECT_EQ(Math::random(5, 5), 5);
    // An upper limit below the lower one counts as an empty range too, and the lower limit comes
    // back.
    EXPECT_EQ(Math::random(5, 3), 5);
    EXPECT_EQ(Math::random(0), 0);
    EXPECT_EQ(Math::random(-3), 0);
    EXPECT_EQ(RandomSource::next(), first);

    std::set<int> seen;
    // With 300 draws, a value missing from the set means that it cannot be drawn, not bad luck.
    // The integer range leaves out its upper limit 4, while the float check admits both ends.
    for (int i = 0; i < 300; ++i) {
        seen.insert(Math::random(1, 4));
        const float share = Math::random(0.25f, 0.75f);
        EXPECT_TRUE(share >= 0.25f && share <= 0.75f) << share;
    }
    EXPECT_EQ(seen, std::set({1, 2, 3}));
}

TEST(Geometry, TheSmallestAcceptedValueWinsAndTheFirstOfEqualOnes) {
    const auto always = [](float) { return true; };
    const auto never = [](float) { return false; };
    const auto positive = [](float value) { return value > 0; };
    const std::vector<float> values = {3, 1, 1, -2};
    EXPECT_EQ(Math::getMinIndex(values, always), 3);
    // The -2 is refused, and the two 1s at indices 1 and 2 tie, so index 1 wins.
    EXPECT_EQ(Math::getMinIndex(values, positive), 1);
    EXPECT_EQ(Math::getMinIndex(values, never), -1);
    EXPECT_EQ(Math::getMinIndex(std::span<const float>{}, always), -1);
}

TEST(Geometry, LinesAreEndlessAndMeasuredFromTheirStart) {
    const Line across{{0, 0}, {2, 0}};
    const auto crossing = across.intersectWithLine({{1, -1}, {1, 3}});
    ASSERT_TRUE(crossing);
    // They cross at {1, 0}: half of the way along {2, 0}, and 1 of the 4 units that the other line
    // climbs from y = -1.
    EXPECT_NEAR(crossing->onThis, 0.5f, kNear);
    EXPECT_NEAR(crossing->onOther, 0.25f, kNear);
    EXPECT_FALSE(across.intersectWithLine({{0, 1}, {5, 1}}));
    // A line whose start and end are the same has no direction, so it crosses nothing, just like a
    // parallel one.
    EXPECT_FALSE(across.intersectWithLine({{1, 1}, {1, 1}}));

    // The point lies to the left of the start, yet the result is the height 3 above the endless
    // line, not the distance to the start.
    EXPECT_NEAR(across.distanceFrom({-5, 3}), 3, kNear);
    EXPECT_EQ((Line{{1, 1}, {1, 1}}.distanceFrom({4, 5})), 0);
}

TEST(Geometry, TheDistanceFromALineIsSquareToItAndItsFootIsAPlaceOnIt) {
    const struct {
        Line line;
        engine::Vec2 point;
        float distance, foot;
    } kCases[] = {
        {{{0, 0}, {2, 0}}, {-5, 3}, 3, -2.5f},
        {{{0, 0}, {2, 0}}, {1, -4}, 4, 0.5f},
        {{{1, 1}, {3, 3}}, {3, 1}, std::sqrt(2.0f), 0.5f},
        {{{4, 0}, {0, 0}}, {8, 1}, 1, -1},
        {{{0, 0}, {0, 2}}, {0, 6}, 0, 3},
    };
    for (const auto& [line, point, distance, foot] : kCases) {
        float at = 99;
        EXPECT_NEAR(line.distanceFrom(point, &at), distance, kNear) << point.x << ", " << point.y;
        EXPECT_NEAR(at, foot, kNear) << point.x << ", " << point.y;
        EXPECT_NEAR(line.distanceFrom(point), distance, kNear);
    }

    // Without a direction there is no foot, so the output keeps its 99 and the distance is 0,
    // although the point is 5 away.
    float untouched = 99;
    EXPECT_EQ((Line{{1, 1}, {1, 1}}.distanceFrom({4, 5}, &untouched)), 0);
    EXPECT_EQ(untouched, 99);
}

TEST(Geometry, ALineEntersACircleBeforeItLeavesAndATangentCounts) {
    const struct {
        Line line;
        std::optional<Line::Chord> chord;
    } kCases[] = {
        {{{-1, 1}, {1, 1}}, Line::Chord{0.5f, 0.5f}},  // a tangent
        {{{0, 0}, {2, 0}}, Line::Chord{-0.5f, 0.5f}},  // starting inside
        {{{-3, 0}, {-2, 0}}, Line::Chord{2, 4}},       // ahead, beyond its end
        {{{-1, 1.5f}, {1, 1.5f}}, std::nullopt},       // a miss
        {{{0.5f, 0}, {0.5f, 0}}, std::nullopt},        // only a point, inside
    };
    for (const auto& [line, expected] : kCases) {
        const auto chord = line.intersectWithCircle({0, 0}, 1);
        // Both must be present or both missing before either is read below, so a mismatch ends the
        // test here.
        ASSERT_EQ(chord.has_value(), expected.has_value()) << line.start.x << ", " << line.start.y;
        if (!chord) continue;
        EXPECT_NEAR(chord->entry, expected->entry, kNear);
        EXPECT_NEAR(chord->exit, expected->exit, kNear);
    }
}

TEST(Geometry, CrossingsCanBeGivenAsPlaces) {
    const Line across{{0, 0}, {2, 0}};
    const struct {
        Line other;
        std::optional<Vec2> point;
    } kLines[] = {
        {{{1, -1}, {1, 3}}, Vec2{1, 0}},
        {{{5, 5}, {6, 4}}, Vec2{10, 0}},
        {{{0, 1}, {5, 1}}, std::nullopt},
        {{{1, 1}, {1, 1}}, std::nullopt},
    };
    for (const auto& [other, expected] : kLines) {
        Vec2 point{99, 99};
        EXPECT_EQ(across.intersectWithLine(other, &point), expected.has_value());
        EXPECT_EQ(point, expected.value_or(Vec2{99, 99}));
        EXPECT_EQ(across.intersectWithLine(other, nullptr), expected.has_value());
    }

    const struct {
        Line line;
        std::optional<std::pair<Vec2, Vec2>> points;
    } kCircles[] = {
        {{{-1, 1}, {1, 1}}, std::pair(Vec2{0, 1}, Vec2{0, 1})},
        {{{4, 0}, {2, 0}}, std::pair(Vec2{1, 0}, Vec2{-1, 0})},
        {{{-1, 1.5f}, {1, 1.5f}}, std::nullopt},
    };
    for (const auto& [line, points] : kCircles) {
        Vec2 entry{99, 99}, exit{99, 99};
        EXPECT_EQ(line.intersectWithCircle({0, 0}, 1, &entry, &exit), points.has_value());
        const auto [wantedEntry, wantedExit] = points.value_or(std::pair(Vec2{99, 99}, Vec2{99, 99}));
        EXPECT_NEAR(entry.x, wantedEntry.x, kNear);
        EXPECT_NEAR(entry.y, wantedEntry.y, kNear);
        EXPECT_NEAR(exit.x, wantedExit.x, kNear);
        EXPECT_NEAR(exit.y, wantedExit.y, kNear);
    }
}

TEST(Geometry, AnArcTurnsClockwiseAndItsReverseTheOtherWay) {
    engine::Node& node = addTo(startScene());
    // Puts the node back 100 above the centre before each arc, so that every swing starts at the
    // top of the same circle.
    const auto swing = [&node](CircleTo* arc, int frames) {
        node.setPosition({10, 120});
        node.runAction(arc);
        runFrames(frames);
        return node.getPosition();
    };
    constexpr Vec2 kCenter{10, 20};
    EXPECT_THAT(swing(CircleTo::create(1, kCenter, 90), 60), IsNear(Vec2{110, 20}, 0.01f));
    EXPECT_THAT(swing(CircleTo::create(1, kCenter, 90)->reverse(), 60), IsNear(Vec2{-90, 20}, 0.01f));
    // Thirty frames are half of the one second, so the full circle has got to the point opposite
    // its start. The next thirty bring it back to the top.
    EXPECT_THAT(swing(CircleTo::create(1, kCenter, 360), 30), IsNear(Vec2{10, -80}, 0.01f));
    runFrames(30);
    EXPECT_THAT(node.getPosition(), IsNear(Vec2{10, 120}, 0.01f));
}

}  // namespace
}  // namespace test
