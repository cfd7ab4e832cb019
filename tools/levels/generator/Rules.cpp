/*
 * Tests a layout against a series of rules and returns the wording of the first one broken, or an
 * empty string. Rules about the whole board come first, from targets and colours to combo goals.
 * Only a board that passes them has its filled cells tested one by one in findCellFault, which
 * returns a null pointer when it finds nothing.
 */
#include "tools/levels/generator/Rules.h"

#include <algorithm>

#include "rules/Shot.h"

namespace levels {
namespace {

using enum BubbleType;
using std::ranges::all_of;
using std::ranges::any_of;

bool suitsMode(BubbleType type, LevelMode mode) {
    const std::optional<LevelMode> target = factsOf(type).target;
    return !target || *target == mode;
}

// Whether the cell is joined to the top row by bubbles that no match can take away.
bool isBolted(const Grid& grid, IntVec2 cell) {
    // The spread passes only through bubbles that a match leaves in place, so a cell counts as
    // bolted only if such bubbles link it to row 0 without a break.
    const auto cannotPop = [&](IntVec2 other) { return !factsOf(grid[other].type).popsInMatch; };
    return any_of(grid.spread({cell}, cannotPop), [](IntVec2 other) { return other.y == 0; });
}

const char* findCellFault(const Layout& layout, IntVec2 cell) {
    const Grid& grid = layout.grid;
    const auto [type, color, overlay] = grid[cell];
    // This works both ways: a plain bubble with colour 0 fails, and so does a coloured bubble that
    // is neither plain nor a bucket.
    if ((color != 0) != (type == Simple || type == ColorBucket)) return "only plain bubbles and buckets have a colour";
    if (overlay != None && type != Simple) return "an overlay is not on a plain bubble";
    if (!suitsMode(type, layout.mode)) return "a target belongs to another mode";
    if (layout.mode == LevelMode::Spider && !survivesSwing(cell)) return "a bubble would burst in the swing";

    const Cells covered = footprint(type, cell);
    // The first covered cell is not tested, so a footprint of one cell leaves an empty range and
    // passes.
    if (!all_of(covered.begin() + 1, covered.end(), [&](IntVec2 part) { return grid[part].type == BossChild; })) {
        return "a boss lacks room";
    }
    // The field test comes first, so that the grid is not read outside the field. A wheel with a
    // neighbour off the field cannot turn.
    const auto canRide = [&](IntVec2 rider) {
        return isOnField(rider) && grid[rider].type != Waterwheel && !isBossPart(grid[rider].type);
    };
    if (type == Waterwheel && !all_of(hex::neighbors(cell), canRide)) return "a waterwheel cannot turn";
    if (type == Mud && grid.spread({cell}, [&](IntVec2 other) { return grid[other].type == Mud; }).size() >=
                           rules::kSmallestMudSlide) {
        return "mud would slide at once";
    }
    return nullptr;
}

}  // namespace

std::string findFault(const Layout& layout) {
    const Grid& grid = layout.grid;
    const Cells targets = layout.targets();
    const std::vector<int> colors = layout.colors();
    if (targets.empty()) return "there is no target";
    if (colors.size() < 2) return "there are not two colours";
    if (!layout.loose().empty()) return "a cluster is not held";
    if (layout.mode == LevelMode::Spider && targets != Cells{kSpiderCell}) return "the spider is not in its place";

    const bool isRescue = layout.mode == LevelMode::Rescue || layout.mode == LevelMode::BirdRescue;
    if (isRescue && any_of(targets, [&](IntVec2 cell) { return isBolted(grid, cell); })) {
        return "a target cannot be cut loose";
    }
    std::vector<int> used = layout.firstShots;
    for (const IntVec2 bucket : grid.ofType(ColorBucket)) used.push_back(grid[bucket].color);
    // The binary search works only if layout.colors() is in ascending order.
    if (!all_of(used, [&](int color) { return std::ranges::binary_search(colors, color); })) {
        return "a colour is not among the cannon's";
    }
    if (!all_of(layout.comboGoals, [](int goal) { return goal >= 4 && goal <= 6; }))
        return "a combo goal is not 4 to 6";
    for (const IntVec2 cell : grid.filled()) {
        if (const char* fault = findCellFault(layout, cell)) return fault;
    }
    return {};
}

}  // namespace levels
