// A shipped table of integers: a JSON array of rows, the first of which is a header. Every cell that the table lacks
// reads as 0.
#pragma once

#include <string_view>
#include <vector>

class Table {
public:
    // Reads the columns from `firstColumn` to `lastColumn`. A missing file gives an empty table. A row without an
    // integer in each of them is a content error, and keeps its place as a row of zeros.
    Table(std::string_view file, int firstColumn, int lastColumn);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Row 0 is the one after the header.
    int at(int row, int column) const;

    // Rewards are three pairs of a GoodType and a count, in a row's last six columns.
    static constexpr int kRewardPairs = 3;
    int rewardGood(int row, int pair) const { return rewardCell(row, pair, 0); }
    int rewardCount(int row, int pair) const { return rewardCell(row, pair, 1); }

private:
    int rewardCell(int row, int pair, int offset) const;

    std::vector<std::vector<int>> rows_;
    int columnCount_;
};
