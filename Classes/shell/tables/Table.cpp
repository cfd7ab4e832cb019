/*
 * Loads a JSON table once, in the constructor, into rows of integers that are only read
 * afterwards. A bad row is stored empty, so the rows after it keep their indices. Lookups check
 * both row and column and answer 0 outside them, which lets callers pass ids unchecked.
 */
#include "shell/tables/Table.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "shell/Json.h"
#include "shell/Numbers.h"

namespace {

// Empty when a cell is missing or is no integer.
std::vector<int> readRow(const Json& row, int firstColumn, int columnCount) {
    // Columns before the first one wanted stay 0 and are not checked, so they may hold text.
    std::vector<int> cells(columnCount);
    for (int column = firstColumn; column < columnCount; ++column) {
        const std::optional<int> cell = row[column].toInt();
        if (!cell) return {};
        cells[column] = *cell;
    }
    return cells;
}

}  // namespace

Table::Table(std::string_view file, int firstColumn, int lastColumn) : columnCount_(lastColumn + 1) {
    const std::optional<std::string> text = engine::files::read(file);
    if (!text) return;

    const Json root = Json::parse(*text);
    if (!root.isArray()) {
        engine::log::error("get json data err!");
        engine::log::contentError("{} is not a JSON array", file);
    }
    for (size_t row = 1; row < root.size(); ++row) {
        if (rows_.emplace_back(readRow(root[row], firstColumn, columnCount_)).empty()) {
            engine::log::contentError("{}: row {} needs integers in columns {} to {}", file, row, firstColumn,
                                      lastColumn);
        }
    }
}

int Table::at(int row, int column) const {
    return cc::hasIndex(rows_, row) ? elementOr(rows_[row], column, 0) : 0;
}

int Table::rewardCell(int row, int pair, int offset) const {
    if (pair < 0 || pair >= kRewardPairs) return 0;
    // Pairs are counted back from the row's end. With 7 columns, pair 0 has its good in column 1,
    // and pair 2 has its count in column 6.
    return at(row, columnCount_ - 2 * (kRewardPairs - pair) + offset);
}
