/*
 * Builds the board of a level on demand and keeps its moves, grade and seed. The constructor reads
 * and checks the drawn levels, notes which of them first shows each kind of bubble, and then reads
 * the table. For a drawn level layout() hands out the drawing; otherwise it turns the id, grade
 * and seed into a Brief for generate(). The same three give the same board, so the table stores a
 * seed instead of a board. Changes made through setTuning() stay in memory until saveTable()
 * writes them.
 */
#include "tools/levels/generator/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Random.h"
#include "tools/levels/generator/Drawings.h"
#include "tools/levels/generator/Generator.h"
#include "tools/levels/generator/Rules.h"

namespace levels {
namespace {

namespace fs = std::filesystem;
using enum Grade;
using enum LevelMode;

constexpr char kDrawnFile[] = "first-levels.txt";
constexpr char kPictureFile[] = "pictures.txt";
constexpr char kTableFile[] = "tuning.txt";

constexpr std::string_view kGradeLetters = "enh";
constexpr int kUntunedMoves = 50;
constexpr int kLevelsPerLine = 20;
constexpr int kFestivalLevels = 30;  // Of one festival.

// The lengths of these cycles share no factor with the number of shapes, so that every mix comes up.
constexpr Grade kSawTooth[] = {Easy, Easy, Normal, Normal, Hard, Easy, Normal, Normal, Normal, Normal, Hard};
constexpr LevelMode kModes[] = {Feathers, Rescue, BirdRescue, Feathers, Spider, Rescue, Fox,
                                Feathers, Rescue, BirdRescue, Spider,   Rescue, Fox};
constexpr int kShapeStride = 7;
constexpr int kPictureEvery = 7;

}  // namespace

std::string LevelId::fileName() const {
    return fmt::format("{}{}.json", infoOf(family).filePrefix, number);
}

std::vector<fs::path> Catalogue::sources(const fs::path& folder) {
    return {folder / kDrawnFile, folder / kPictureFile, folder / kTableFile};
}

Catalogue::Catalogue(const fs::path& folder)
    : tableFile_(folder / kTableFile),
      drawn_(readDrawings(folder / kDrawnFile)),
      pictures_(readDrawings(folder / kPictureFile)) {
    for (int number = 1; const Layout& layout : drawn_) {
        if (const std::string fault = findFault(layout); !fault.empty()) {
            throw std::runtime_error(fmt::format("{}: level {}: {}", (folder / kDrawnFile).string(), number, fault));
        }
        for (const IntVec2 cell : layout.grid.filled()) {
            // emplace keeps the number stored first, so a kind that shows in levels 4 and 9 has
            // its debut at 4.
            debuts_.emplace(layout.grid[cell].type, number);
            debuts_.emplace(layout.grid[cell].overlay, number);
        }
        ++number;
    }
    readTable();
}

// --- The table. A line is a family, the number of its first level, and then MOVES GRADE [SEED] for each: "24e 31h2".

void Catalogue::readTable() {
    // A file that cannot be opened yields no lines: the table stays empty and tuning() answers
    // with its defaults.
    std::ifstream text(tableFile_);
    int lineNumber = 1;
    for (std::string line; std::getline(text, line); ++lineNumber) {
        if (line.empty() || line[0] == '#') continue;
        const auto require = [&](bool isSound) {
            if (!isSound)
                throw std::runtime_error(
                    fmt::format("{}:{}: not a line of the table", tableFile_.string(), lineNumber));
        };
        std::istringstream words(line);
        std::string word;
        int number = 0;
        words >> word >> number;
        const FamilyInfo* info = std::ranges::find(kFamilies, word, &FamilyInfo::name);
        require(info != std::end(kFamilies));
        // After "world 21", the words "24e 31h2" give level 21 24 moves, Easy and seed 0, and
        // level 22 31 moves, Hard and seed 2. With no digits after the letter, seed keeps its 0. A
        // level listed twice takes the later entry.
        while (words >> word) {
            int moves = 0, seed = 0;
            char letter = 0;
            std::istringstream(word) >> moves >> letter >> seed;
            const size_t grade = kGradeLetters.find(letter);
            require(moves > 0 && grade != std::string_view::npos);
            table_[{info->family, number++}] = {moves, static_cast<Grade>(grade + 1), seed};
        }
    }
}

// Covers the full count of each family, so untuned levels are written with their defaults and
// count as tabled at the next reading.
void Catalogue::saveTable() const {
    std::string text =
        "# Written by `pipwick-levels tune`. For each level: its moves, its grade (easy, normal, hard) and any seed.";
    for (const FamilyInfo& info : kFamilies) {
        for (int number = 1; number <= info.count; ++number) {
            if (number % kLevelsPerLine == 1) text += fmt::format("\n{} {}", info.name, number);
            const auto [moves, grade, seed] = tuning({info.family, number});
            text += fmt::format(" {}{}", moves, kGradeLetters[static_cast<int>(grade) - 1]);
            if (seed > 0) text += std::to_string(seed);
        }
    }
    // std::endl flushes before the stream is tested, so a write that fails late is still noticed.
    if (!(std::ofstream(tableFile_) << text << std::endl))
        throw std::runtime_error("cannot write " + tableFile_.string());
}

// The default grades repeat after 11 levels: numbers 5 and 16 are both Hard.
Tuning Catalogue::tuning(LevelId id) const {
    const auto found = table_.find(id);
    return found != table_.end() ? found->second
                                 : Tuning{kUntunedMoves, kSawTooth[(id.number - 1) % std::size(kSawTooth)]};
}

// --- Boards

int Catalogue::stageOf(LevelId id) {
    switch (id.family) {
        // Each run of 30 climbs from 12 to 70: levels 1 and 31 give 12, level 30 gives 70.
        case Family::Festival: return 12 + 2 * ((id.number - 1) % kFestivalLevels);
        case Family::Challenge: return 15 + id.number;
        default: return id.number;
    }
}

Layout Catalogue::layout(LevelId id, const Tuning& tuning) const {
    // The grade and seed have no effect on a drawn board.
    if (isDrawn(id)) return drawn_[id.number - 1];

    const int stage = stageOf(id);
    const int turn = id.number + 1000 * static_cast<int>(id.family);
    const int strain = static_cast<int>(tuning.grade) - static_cast<int>(Easy);
    // World 1001 and festival 1 share the turn 1001, but the family bits start them differently.
    // The draws below run in a fixed order: adding, dropping or moving one changes the boards that
    // the table was tuned for.
    engine::Random random(uint64_t(turn) << 32 | uint64_t(id.family) << 24 | uint64_t(tuning.seed));

    Brief brief{};
    for (const auto& [type, debut] : debuts_) {
        if (debut <= stage) brief.known.insert(type);
    }
    brief.mode = kModes[turn % std::size(kModes)];
    // Foxes wait until a drawn level at or before this stage has shown one.
    if (brief.mode == Fox && !brief.known.contains(BubbleType::Fox)) brief.mode = BirdRescue;
    brief.shape = &shapes()[static_cast<size_t>(turn) * kShapeStride % shapes().size()];
    // A hard level at stage 300 gets 10 + 2 + 2 rows and up to 2 more. The next step takes one off
    // at seed 12, two at seed 15, and stops at 8.
    brief.rows = 10 + strain + std::min(stage / 150, 3) + random.below(3);
    // A dense shape whose boards keep being turned down as too long loses rows.
    brief.rows = std::max(brief.rows - std::max(tuning.seed - 9, 0) / 3, 8);
    // A fifth colour comes only after stage 100. Hard levels then have it in two of four draws, or
    // three with a spider; easy ones need the spider to have it at all.
    brief.colors = 4 + (stage > 100 && random.below(4) < strain + (brief.mode == Spider));
    if (tuning.grade == Easy && brief.mode == Feathers && random.below(3) == 0) brief.colors = 3;
    brief.specialKinds = 1 + random.below(2) + (stage > 200 && strain > 0);

    if (brief.mode == Spider) {
        brief.rows = std::min(brief.rows, 11);
    } else if (brief.mode != Fox && turn % kPictureEvery == 0) {
        brief.picture = &pictures_[turn / kPictureEvery % pictures_.size()];
        brief.shape = &*std::ranges::find(shapes(), "arrowhead", &Shape::name);
        brief.rows = 8;
        // colors() is sorted, so its last entry is the highest. The generator sizes its cost list
        // by brief.colors and indexes it by the colours of neighbours, the picture's among them.
        brief.colors = std::max(brief.colors, brief.picture->colors().back());
    }
    brief.seed = random.next();
    return generate(brief);
}

}  // namespace levels
