#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tools/drive/Journey.h"

namespace {

// Both points are on the map with the next level offered, on its second page and on its third.
constexpr int kSettlingWins = 100;
constexpr int kMeasuredWins = 100;

// Every level builds a board and its dialogs, and drops them again, so whatever a level forgets to free leaves at least
// one node for each level.
TEST(LongJourney, LeavesNoNodesBehind) {
    drive::Driver driver;
    drive::runJourney(driver, kSettlingWins);
    const int settled = engine::Node::liveCount();
    drive::runJourney(driver, kMeasuredWins);
    EXPECT_LT(engine::Node::liveCount() - settled, kMeasuredWins) << "from " << settled;
}

}  // namespace
