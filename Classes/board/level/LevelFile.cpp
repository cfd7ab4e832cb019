// Reading a level from its positional file, or from the keyed text fallback.
#include <numeric>

#include "board/level/ItemText.h"
#include "board/level/Level.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "rules/Hex.h"
#include "shell/Json.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataChallenge.h"
#include "shell/time/DataFestival.h"

using namespace engine;

namespace {

// The positional file: an array read by position. The trailing elements are counted from the end of the rows.
namespace LevelMapFile {
// Counted from 0, the colours are elements 3 and 4, the row count is 5 and the rows begin at 6.
enum Element : size_t { Settings = 1, CannonColors = 3, RandomColors, RowCount, FirstRow };
// Offsets from the first element after the rows: with 10 rows, ExtraOverlays is element 16 and
// ComboGoods 20.
enum Trailer : size_t { ExtraOverlays, HeadDeck, InsertDeck, NextDeck, ComboGoods };
// The star scores take settings 5 to 7 and the rewards 8 to 10.
enum Setting : size_t { FirstSetting, Mode, Moves, Targets, HardMode, StarScores, StarRewards = StarScores + 3 };
}  // namespace LevelMapFile
using namespace LevelMapFile;

// The keyed fallback: an object of these members.
namespace LevelTextFile {
constexpr std::string_view kMode = "mode", kMoves = "move_count", kTargets = "target_count", kHardMode = "hard_mode",
                           kMap = "map", kOverlays = "overlap", kCannonColors = "cannon_bubbles",
                           kRandomColors = "random_bubbles", kStarScores = "star_scores", kStarRewards = "star_rewards";
}  // namespace LevelTextFile

// The decks hold a bubble for every move.
constexpr int kMaxMoves = 1000;
// Keeps `percent * 100` in parseBubblesPro() far below the limit of an int, which a weight of some
// 21 million would pass.
constexpr int kMaxPercent = 32767;

// A value that gives no string becomes an empty text, which the list readers take as a list
// without items.
std::string textOf(const Json& value) {
    return value.toString().value_or("");
}

bool read(const Json& value, int& out) {
    // `out` is set to 0 even on failure, so a caller may ignore the result when the value is
    // optional.
    out = value.toInt().value_or(0);
    return value.toInt().has_value();
}

bool readThree(const Json& array, size_t first, std::array<int, 3>& out) {
    // Stops at the first number that cannot be read, and leaves those after it as they were.
    return read(array[first], out[0]) && read(array[first + 1], out[1]) && read(array[first + 2], out[2]);
}

// Nothing for a kind that no bubble can have. An unknown type is played as a plain bubble.
std::optional<BubbleKind> bubbleOf(BubbleKind written) {
    if (indexOf(written.color) >= kColorCount) return std::nullopt;
    const int number = indexOf(written.type);
    const auto type = number >= 1 && number < kBubbleTypeCount ? written.type : BubbleType::Simple;
    // Overlays go into their own list through placeOverlay(), and a boss's further cells are no
    // bubbles for a file to place.
    if (isOverlay(type) || type == BubbleType::BossChild) return std::nullopt;
    return BubbleKind{type, written.color};
}

std::optional<BubbleKind> bubbleOf(BubbleCode code) {
    // The cell is a placeholder, as only the kind is used.
    const auto desc = BubbleDesc::of({}, code);
    return desc ? bubbleOf(desc->kind) : std::nullopt;
}

bool isPlausible(IntVec2 cell) {
    // A column may be negative, but a row may not.
    return cell.y >= 0 && cell.y < Level::kMaxRows && cell.x > -Level::kMaxRows && cell.x < Level::kMaxRows;
}

}  // namespace

std::string Level::fileOf(int number) {
    // The first mode that applies wins: a challenge goes before a festival, and both before the
    // difficulty setting.
    if (DataChallenge::isInChallengeMode) return fmt::format("map/slevel_{}.json", number);
    if (DataFestival::isInFestivalMode) return fmt::format("map/session/level_{}.json", number);
    if (uiData::ab_level_difficulty != 0) return fmt::format("map/Level_v1/level_{}.json", number);
    return fmt::format("map/level_{}.json", number);
}

bool Level::init(int number) {
    if (LoadLevel(number)) return true;

    // By now LoadLevel() has set `id` and `file`. `file` goes on naming the positional file even
    // when this text supplies the level.
    const std::string name = fmt::format("levels/level{}.txt", number);
    const auto text = files::read(name);
    if (!text) return false;
    return finishLoading(readText(Json::parse(*text)), name);
}

bool Level::LoadLevel(int number) {
    id = number;
    file = fileOf(number);
    const auto json = files::read(file);
    if (!json) log::warning("json file is not find [{}]", file);
    return json && parse(*json, file);
}

bool Level::parse(std::string_view json, std::string_view name) {
    const Json root = Json::parse(json);
    if (!root.isArray()) log::warning("get json data err!");
    // A root that is no array still goes through finishLoading(), which logs it and blanks the
    // level.
    return finishLoading(root.isArray() && readPositional(root), name);
}

bool Level::finishLoading(bool readable, std::string_view name) {
    if (!readable || cannonBubbles.empty() || moveCount < 0 || moveCount > kMaxMoves || targetCount < 0) {
        log::error("{} holds no level that can be played", name);
        // A reader may fail halfway, so the whole level is replaced and no half-read lists remain.
        // Only `id` and `file` survive.
        Level blank;
        blank.id = id;
        blank.file = file;
        *this = std::move(blank);
        return false;
    }
    // In this mode the plain bubbles of the top row become the targets. They keep their colour,
    // and reset() then maps it like any other.
    if (mode == LevelMode::Feathers) {
        for (auto& [cell, kind] : mapBubbles) {
            if (cell.y == 0 && kind.type == BubbleType::Simple) kind.type = BubbleType::Feather;
        }
    }
    // Must come last, because it recolours the lists and works out the quotas from them.
    reset();
    return true;
}

bool Level::readPositional(const Json& root) {
    const Json settings = root[Settings];
    int modeNumber = 0;
    int rows = 0;
    // `rows` has to be in range before anything below uses it, since it sets both the number of
    // rows read and the place of every trailing element.
    if (!read(settings[Mode], modeNumber) || !read(settings[Moves], moveCount) ||
        !read(settings[Targets], targetCount) || !read(settings[HardMode], hardMode) ||
        !readThree(settings, StarScores, starScores) || !readThree(settings, StarRewards, starRewards) ||
        !read(root[RowCount][1], rows) || rows < 0 || rows > kMaxRows || moveCount < 0 || moveCount > kMaxMoves) {
        return false;
    }
    mode = static_cast<LevelMode>(modeNumber);
    // Not needed for play, so neither its absence nor its type fails the load.
    firstSetting = settings[FirstSetting].toInt().value_or(0);
    // The remote setting is not the file's fault, so it never fails the load.
    moveCount = std::clamp(moveCount + std::clamp(uiData::add_moves, -kMaxMoves, kMaxMoves), 0, kMaxMoves);

    // place() and placeOverlay() only ever raise this, so it starts from 0 for each file.
    maxRow = 0;
    mapBubbles.clear();
    overlapBubbles.clear();
    for (int y = 0; y < rows; ++y) {
        if (!readRow(root[FirstRow + y], y)) return false;
    }

    const auto trailer = [&](Trailer element) { return root[FirstRow + rows + element]; };
    const Json extra = trailer(ExtraOverlays);
    // Element 1 holds the number of texts, which start at element 2. The array's size caps a count
    // that is too large, and a negative one reads nothing.
    const int extraCount = std::min(extra[1].toInt().value_or(0), static_cast<int>(extra.size()));
    for (int i = 0; i < extraCount; ++i) parseMapOne(textOf(extra[2 + i]));
    parseCombGoods(textOf(trailer(ComboGoods)[1]), comboGoods);

    // A list that cannot be read ends the chain and fails the load.
    return parseBubblesPro(textOf(root[CannonColors][1]), cannonBubbles) &&
           parseBubblesPro(textOf(root[RandomColors][1]), randomBubbles) &&
           parseDecks(textOf(trailer(HeadDeck)[1]), headDecks) &&
           parseDecks(textOf(trailer(InsertDeck)[1]), insertDecks) &&
           parseDecks(textOf(trailer(NextDeck)[1]), nextDecks);
}

// A row is pairs of a bubble and its overlay, behind one unread element; behind two in an odd row.
bool Level::readRow(const Json& row, int y) {
    if (!row.isArray()) return false;
    for (int x = 0; x < hex::kColumns; ++x) {
        // For column 3 the bubble is element 7 and its overlay 8 in an even row, but 8 and 9 in an
        // odd one.
        const size_t pair = 1 + hex::parity(y) + 2 * x;
        BubbleCode code = 0;
        // An absent element leaves the code at 0, an empty cell. One that is there but is no
        // number fails the load.
        if (row[pair].exists() && !read(row[pair], code)) return false;
        const auto bubble = BubbleDesc::of({x, y}, code);
        // A code other than 0 must give a bubble that can be placed, or the level is refused. A
        // bad overlay is merely left out.
        if (code != 0 && !(bubble && place(*bubble))) return false;
        if (const auto overlay = BubbleDesc::of({x, y}, row[pair + 1].toInt().value_or(0))) placeOverlay(*overlay);
    }
    return true;
}

bool Level::readText(const Json& root) {
    using namespace LevelTextFile;
    int modeNumber = 0;
    // Only the mode, moves, targets and map are checked here. The cannon's colours are needed too,
    // but finishLoading() finds out whether they are missing.
    if (!read(root[kMode], modeNumber) || !read(root[kMoves], moveCount) || !read(root[kTargets], targetCount) ||
        !root[kMap].toString()) {
        return false;
    }
    mode = static_cast<LevelMode>(modeNumber);
    // The results are ignored on purpose: a missing hard mode reads as 0, and missing stars do not
    // fail the load.
    read(root[kHardMode], hardMode);
    readThree(root[kStarScores], 0, starScores);
    readThree(root[kStarRewards], 0, starRewards);
    maxRow = 0;
    if (!parseMap(textOf(root[kMap]))) return false;
    parseMapOne(textOf(root[kOverlays]));
    return parseBubblesPro(textOf(root[kCannonColors]), cannonBubbles) &&
           parseBubblesPro(textOf(root[kRandomColors]), randomBubbles);
}

std::optional<BubbleDesc> BubbleDesc::Parse(std::string_view item) {
    // "11_4_2" is code 2 at column 11, row 4. A missing number reads as 0, so "11_4" has code 0.
    const auto [x, y, code] = readNumbers(item);
    return of({x, y}, code);
}

bool Level::place(const BubbleDesc& written) {
    const auto kind = bubbleOf(written.kind);
    // Nothing is stored for a refused bubble, and the callers then give up the whole level.
    if (!kind || !isPlausible(written.cell)) return false;
    mapBubbles.push_back({written.cell, *kind});
    maxRow = std::max(maxRow, written.cell.y);
    return true;
}

void Level::placeOverlay(const BubbleDesc& written) {
    if (!isOverlay(written.kind.type) || !isPlausible(written.cell)) return;
    // Only the type is passed on, so an overlay takes the default colour whatever its code says.
    overlapBubbles.push_back({written.cell, {written.kind.type}});
    maxRow = std::max(maxRow, written.cell.y);
}

bool Level::parseMap(std::string_view items) {
    mapBubbles.clear();
    return std::ranges::all_of(splitItems(items), [this](const std::string& item) {
        const auto desc = BubbleDesc::Parse(item);
        // An item of the default kind stands for an empty cell and is passed over. The first item
        // that cannot be read or placed ends the walk and fails the map.
        return desc && (desc->kind == BubbleKind{} || place(*desc));
    });
}

// Adds to the overlays already there, since readPositional() calls it once for each extra text
// after the rows have placed theirs.
void Level::parseMapOne(std::string_view overlayItems) {
    for (const std::string& item : splitItems(overlayItems)) {
        if (const auto desc = BubbleDesc::Parse(item)) placeOverlay(*desc);
    }
}

bool Level::parseBubblesPro(std::string_view items, List<BubblePro>& out) {
    out.clear();
    float sum = 0;
    for (const auto& [code, percent, unused] : readItems(items)) {
        // The last digit is the colour, so 23 counts as 3. A negative code leaves a negative
        // remainder, which is refused below.
        const int color = code % 10;
        // Entries without a colour or a weight are dropped, which can leave the list empty.
        // finishLoading() refuses that for the cannon, while the random list may be empty.
        if (color == 0 || percent < 1) continue;
        if (color < 0 || color >= kColorCount) return false;
        out.push_back({static_cast<BubbleColor>(color), std::min(percent, kMaxPercent)});
        sum += static_cast<float>(out.back().percent);
    }

    // The last entry takes what rounding leaves of the 100.
    int rest = 100;
    for (BubblePro& entry : out) {
        // Weights of 1, 1 and 1 become 33, 33 and 34. The addresses are compared because an
        // earlier entry may equal the last one. drawFrom() counts on the sum of 100.
        entry.percent = &entry == &out.back() ? rest : static_cast<int>(static_cast<float>(entry.percent * 100) / sum);
        rest -= entry.percent;
    }
    return true;
}

bool Level::parseDecks(std::string_view items, List<BubbleKind>& out) {
    out.clear();
    for (const auto& item : readItems(items)) {
        const auto kind = bubbleOf(item[0]);
        // One bad kind, or a bubble beyond the 1000th, fails the whole deck.
        if (!kind || out.count() == kMaxMoves) return false;
        out.push_back(*kind);
    }
    return true;
}

void Level::parseCombGoods(std::string_view items, List<int>& out) {
    out.clear();
    // Takes the first number of each item unchecked, so a malformed one is kept as 0.
    for (const auto& item : readItems(items)) out.push_back(item[0]);
}
