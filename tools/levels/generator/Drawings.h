// Boards drawn as text, in the words of rules/CellWords.h. docs/levels.md has the legend.
#pragma once

#include <filesystem>

#include "tools/levels/generator/Layout.h"

namespace levels {

// In the file's order. Throws "file:line: reason" for a fault.
std::vector<Layout> readDrawings(const std::filesystem::path& file);

// The grid's rows, in the same form.
std::string draw(const Grid& grid);

}  // namespace levels
