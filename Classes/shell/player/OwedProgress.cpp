/*
 * Holds values that are won but not yet set, and lists every living holder so that a save can
 * reach them all. withOwedValues() puts the owed state in place, runs the write and restores the
 * live state. pay() sets the same state for good.
 */
#include "shell/player/OwedProgress.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Lasting.h"

namespace {

// Every OwedProgress alive, in the order of creation: the constructor enters it and the destructor
// strikes it out.
std::vector<OwedProgress*>& owing() {
    return engine::lasting<std::vector<OwedProgress*>>();
}

}  // namespace

OwedProgress::OwedProgress() {
    owing().push_back(this);
}

OwedProgress::~OwedProgress() {
    pay();
    std::erase(owing(), this);
}

void OwedProgress::owe(int& cell, int value) {
    // Leaves each cell at most one owed value in this object. It also drops any change that covers
    // the cell.
    settle(cell);
    cells_.emplace_back(&cell, value);
}

void OwedProgress::oweChange(std::initializer_list<std::span<int>> cells, std::function<void()> change) {
    changes_.push_back({cells, std::move(change)});
}

void OwedProgress::settle(const int& cell) {
    std::erase_if(cells_, [&](const auto& owed) { return owed.first == &cell; });
    // A change goes as a whole, even when only one of its cells is settled.
    std::erase_if(changes_, [&](const Change& change) {
        return std::ranges::any_of(change.cells, [&](std::span<int> cells) {
            return std::ranges::any_of(cells, [&](const int& changed) { return &changed == &cell; });
        });
    });
}

void OwedProgress::pay() {
    // Values before changes, as in withOwedValues(), so that a change adds to the owed value and
    // is not overwritten by it.
    for (const auto& [cell, value] : std::exchange(cells_, {})) *cell = value;
    for (const Change& change : std::exchange(changes_, {})) change.make();
}

void OwedProgress::cancel() {
    cells_.clear();
    changes_.clear();
}

void OwedProgress::withOwedValues(const std::function<void()>& write) {
    std::vector<std::pair<int*, int>> live;
    for (const OwedProgress* debt : owing()) {
        // With 4 live and 5 owed, the write sees 5 while `live` keeps the 4 to put back.
        for (const auto& [cell, value] : debt->cells_) live.emplace_back(cell, std::exchange(*cell, value));
    }
    for (const OwedProgress* debt : owing()) {
        for (const Change& change : debt->changes_) {
            for (const std::span<int> cells : change.cells) {
                // Every cell is noted before the change runs, since nothing tells which of them it
                // will alter.
                for (int& cell : cells) live.emplace_back(&cell, cell);
            }
            change.make();
        }
    }
    // Backwards, so that a cell owed twice gets its own value back; also when the write fails.
    const auto giveBack = [&live] {
        for (const auto& [cell, value] : live | std::views::reverse) *cell = value;
    };
    try {
        write();
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}
