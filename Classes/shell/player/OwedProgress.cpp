#include "shell/player/OwedProgress.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Lasting.h"

namespace {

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
    settle(cell);
    cells_.emplace_back(&cell, value);
}

void OwedProgress::oweChange(std::initializer_list<std::reference_wrapper<int>> cells,
                             const std::function<void()>& change) {
    std::vector<int> live;
    for (const int& cell : cells) live.push_back(cell);
    change();
    auto value = live.begin();
    for (int& cell : cells) owe(cell, std::exchange(cell, *value++));
}

void OwedProgress::settle(const int& cell) {
    std::erase_if(cells_, [&](const auto& owed) { return owed.first == &cell; });
}

void OwedProgress::pay() {
    for (const auto& [cell, value] : std::exchange(cells_, {})) *cell = value;
}

void OwedProgress::withOwedValues(const std::function<void()>& write) {
    std::vector<std::pair<int*, int>> live;
    for (const OwedProgress* debt : owing()) {
        for (const auto& [cell, value] : debt->cells_) live.emplace_back(cell, std::exchange(*cell, value));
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
