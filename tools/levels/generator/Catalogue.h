// Every level of the game: its board, from a drawing or the generator, and its line of the tuning table.
#pragma once

#include <filesystem>
#include <map>

#include "tools/levels/generator/Layout.h"

namespace levels {

enum class Family { World, Festival, Challenge };

struct FamilyInfo {
    Family family;
    std::string_view name;
    int count;
    std::string_view filePrefix;
};

inline constexpr FamilyInfo kFamilies[] = {
    {Family::World, "world", 3641, "map/level_"},
    {Family::Festival, "festival", 450, "map/session/level_"},
    {Family::Challenge, "challenge", 240, "map/slevel_"},
};

constexpr const FamilyInfo& infoOf(Family family) {
    return kFamilies[static_cast<int>(family)];
}

struct LevelId {
    Family family;
    int number;  // From 1.

    std::string fileName() const;
    auto operator<=>(const LevelId&) const = default;
};

// The challenge screen shows these numbers.
enum class Grade { Easy = 1, Normal, Hard };

struct Tuning {
    int moves;
    Grade grade;
    int seed = 0;  // Counts the boards that were turned down.
};

class Catalogue {
public:
    // The files that it reads in `folder`, which is content/levels.
    static std::vector<std::filesystem::path> sources(const std::filesystem::path& folder);
    // Throws "file:line: reason" for a fault.
    explicit Catalogue(const std::filesystem::path& folder);

    // A level that is not in the table yet gets plenty of moves, and its grade from the saw-tooth.
    Tuning tuning(LevelId id) const;
    void setTuning(LevelId id, Tuning tuning) { table_[id] = tuning; }
    void saveTable() const;

    bool isDrawn(LevelId id) const { return id.family == Family::World && id.number <= std::ssize(drawn_); }
    Layout layout(LevelId id, const Tuning& tuning) const;
    Layout layout(LevelId id) const { return layout(id, tuning(id)); }

    // The world level that is about as far into the game.
    static int stageOf(LevelId id);

private:
    void readTable();

    std::filesystem::path tableFile_;
    std::vector<Layout> drawn_;
    std::vector<Layout> pictures_;
    std::map<BubbleType, int> debuts_;  // The drawn level that brings each kind in.
    std::map<LevelId, Tuning> table_;
};

}  // namespace levels
