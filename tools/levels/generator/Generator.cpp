#include "tools/levels/generator/Generator.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "engine/base/Random.h"
#include "tools/levels/generator/Rules.h"

namespace levels {
namespace {

using enum BubbleType;
using std::ranges::all_of;
using std::ranges::count_if;

constexpr int kAttempts = 500;
constexpr int kFewestBubbles = 45;
constexpr int kSides = hex::kDirections;

// Where a bubble matters most.
enum class Site {
    Buried,  // Among many others.
    Edge,    // Where shots reach it.
    Flank,   // Towards the walls, for a bank shot.
    Neck,    // Where much hangs from it.
};

struct Special {
    BubbleType type;
    Site site;
    int mostPairs;
};

constexpr Special kSpecials[] = {
    {Bomb, Site::Neck, 2},        {Rock, Site::Edge, 3},          {AirBubble, Site::Edge, 4},
    {Bonus, Site::Flank, 1},      {Straw, Site::Buried, 4},       {Chameleon, Site::Edge, 3},
    {Missile, Site::Flank, 1},    {Frog, Site::Edge, 1},          {Rainbow, Site::Buried, 4},
    {MysteryBox, Site::Edge, 3},  {Waterwheel, Site::Buried, 1},  {BirdEgg, Site::Edge, 1},
    {MuddySlime, Site::Neck, 3},  {ColorBucket, Site::Buried, 1}, {Mud, Site::Edge, 2},
    {Tornado, Site::Buried, 1},   {Snail, Site::Buried, 2},       {Spike, Site::Flank, 1},
    {BombSnail, Site::Buried, 1},
};

// The chicks that cover more than one cell, smallest first.
constexpr auto kBigChicks = [] {
    std::array<BubbleType, 3> kinds{};
    size_t found = 0;
    for (int type = 0; type < kBubbleTypeCount; ++type) {
        const KindFacts facts = factsOf(static_cast<BubbleType>(type));
        if (facts.target == LevelMode::Rescue && facts.cells > 1) kinds.at(found++) = static_cast<BubbleType>(type);
    }
    return kinds;
}();

bool isLeftHalf(IntVec2 cell) {
    return across(cell) <= 0;
}

// One attempt. Everything is done to the left half, and mirrored.
class Designer {
public:
    Designer(const Brief& brief, engine::Random& random) : brief_(brief), random_(random) {}

    Layout design() {
        layout_.shape = brief_.picture ? brief_.picture->shape : std::string(brief_.shape->name);
        layout_.mode = brief_.mode;
        cutShape();
        if (brief_.picture) addPicture();
        if (brief_.mode == LevelMode::Spider) grid_.at(kSpiderCell) = {SpiderWhite};
        if (brief_.mode == LevelMode::Fox) addFoxes();
        hangLooseParts();
        paint();
        if (brief_.mode == LevelMode::Spider) knotThread();
        if (brief_.mode == LevelMode::Rescue) addChicks();
        if (brief_.mode == LevelMode::BirdRescue) addBirds();
        addSpecials();
        return layout_;
    }

private:
    // Until it is painted, a bubble's colour is its stripe, below zero.
    static Cell unpainted(int stripe) { return {Simple, -1 - stripe}; }

    void placePair(IntVec2 cell, Cell what) {
        grid_.place(cell, what);
        grid_.place(mirrored(cell), what);
    }

    void cutShape() {
        const int size = random_.below(3);
        const int shift = random_.below(6);
        for (int y = 0; y < brief_.rows; ++y) {
            for (IntVec2 cell{0, y}; isLeftHalf(cell); ++cell.x) {
                const int stripe = brief_.shape->stripeAt({-across(cell), y, brief_.rows, size, shift});
                if (stripe != kGap && isInOutline(cell)) placePair(cell, unpainted(stripe));
            }
        }
    }

    // A spider's load widens from its thread, and a fox's den leaves a way round it to the top.
    bool isInOutline(IntVec2 cell) const {
        const int x = -across(cell);
        if (brief_.mode == LevelMode::Spider) return survivesSwing(cell) && x <= 3 * cell.y + 2;
        return brief_.mode != LevelMode::Fox || (cell.y > 0 && x <= 6 + cell.y);
    }

    void addPicture() {
        const int top = brief_.rows + hex::parity(brief_.rows);
        const Grid& picture = brief_.picture->grid;
        for (const IntVec2 cell : picture.filled()) grid_.at({cell.x, cell.y + top}) = picture[cell];
    }

    // Each on a chain that climbs from its highest bubble. What no fox holds is left out instead.
    void hangLooseParts() {
        for (Cells loose; !(loose = layout_.loose()).empty();) {
            if (brief_.mode == LevelMode::Fox) {
                for (const IntVec2 cell : loose) grid_.at(cell) = {};
                return;
            }
            const IntVec2 from =
                std::ranges::min(loose, {}, [](IntVec2 cell) { return std::pair(cell.y, std::abs(across(cell))); });
            // Under the spider, the chain runs along its row to the thread.
            const bool isUnderSpider = brief_.mode == LevelMode::Spider && from.y == 1 && std::abs(across(from)) > 1;
            const auto [left, right] =
                isUnderSpider ? std::pair(hex::Left, hex::Right) : std::pair(hex::UpperLeft, hex::UpperRight);
            placePair(hex::neighbors(from)[across(from) > 0 ? left : right], unpainted(0));
        }
    }

    // --- Colour

    void paint() {
        // A spider's board is small, and would go in a few shots.
        const int largestPatch = brief_.mode == LevelMode::Spider ? 3 : 3 + random_.below(3);
        // The right half may swap two colours, so that not every board is its own reflection.
        std::vector<int> reflection(brief_.colors + 1);
        std::iota(reflection.begin(), reflection.end(), 0);
        if (random_.below(3) == 0) std::swap(reflection[1], reflection[2]);

        for (const IntVec2 seed : grid_.where(isLeftHalf)) {
            const int stripe = grid_[seed].color;
            if (stripe >= 0) continue;
            Cells patch =
                grid_.spread({seed}, [&](IntVec2 cell) { return isLeftHalf(cell) && grid_[cell].color == stripe; });
            patch.resize(std::min<size_t>(patch.size(), largestPatch));
            const int color = pickColor(patch);
            for (const IntVec2 cell : patch) {
                if (grid_[mirrored(cell)].color < 0) grid_.at(mirrored(cell)).color = reflection[color];
                grid_.at(cell).color = color;
            }
        }
    }

    // The two bubbles under the spider match nothing round them, so that no one lucky shot brings all down.
    void knotThread() {
        for (const hex::Direction side : {hex::LowerLeft, hex::LowerRight}) {
            const IntVec2 knot = hex::neighbors(kSpiderCell)[side];
            const auto touches = [&](int color) {
                return count_if(hex::neighbors(knot), [&](IntVec2 next) { return grid_[next].color == color; });
            };
            grid_.at(knot) = {Simple, std::ranges::min(std::views::iota(1, brief_.colors + 1), {}, touches)};
        }
    }

    // The one that the patch touches least, and of those the least used. A scrap joins a neighbour instead.
    int pickColor(const Cells& patch) {
        constexpr int kTouchCost = 100;
        std::vector<int> costs(brief_.colors + 1);
        for (const IntVec2 cell : patch) {
            for (const IntVec2 next : hex::neighbors(cell)) {
                if (const int color = grid_[next].color; color > 0)
                    costs[color] += patch.size() > 1 ? kTouchCost : -kTouchCost;
            }
        }
        for (int color = 1; color <= brief_.colors; ++color) costs[color] += used_[color] + random_.below(8);
        const auto color = static_cast<int>(std::min_element(costs.begin() + 1, costs.end()) - costs.begin());
        used_[color] += static_cast<int>(patch.size());
        return color;
    }

    // --- Targets and specials

    void addFoxes() {
        const int pairs = brief_.rows > 11 ? 2 + random_.below(2) : 2;
        for (int i = 0; i < pairs; ++i) scatter(Fox, Site::Buried, 1, 2 + i * (brief_.rows - 4) / pairs, 2);
    }

    void addChicks() {
        // Three chances in five of a big chick. One target is always near the top, so that the whole board is played.
        const auto pick = static_cast<size_t>(random_.below(5));
        if (pick < kBigChicks.size() && brief_.known.contains(kBigChicks[pick])) {
            scatter(kBigChicks[pick], Site::Buried, 1, 2, 3);
        }
        scatter(WhiteChick, Site::Buried, 1, 2, 2);
        scatter(WhiteChick, random_.below(2) ? Site::Buried : Site::Edge, 1 + random_.below(3));
    }

    void addBirds() {
        scatter(WhiteBird, Site::Buried, 1, 2, 2);
        scatter(WhiteBird, Site::Buried, 2 + random_.below(3));
    }

    void addSpecials() {
        std::vector<Special> choices;
        std::ranges::copy_if(kSpecials, std::back_inserter(choices),
                             [this](const Special& special) { return brief_.known.contains(special.type); });
        for (int i = 0; i < brief_.specialKinds && !choices.empty(); ++i) {
            const auto choice = choices.begin() + random_.below(static_cast<int>(choices.size()));
            scatter(choice->type, choice->site, (choice->mostPairs + 1) / 2 + random_.below(choice->mostPairs / 2 + 1));
            choices.erase(choice);
        }
    }

    // Puts pairs of the type on the best cells of so many rows. The picture is left as it was drawn.
    void scatter(BubbleType type, Site site, int pairs, int firstRow = 2, int rowCount = 99) {
        const int endRow = std::min(firstRow + rowCount, brief_.rows);
        for (int i = 0; i < pairs; ++i) {
            int bestWorth = -1;
            IntVec2 best;
            for (const IntVec2 cell : grid_.where(isLeftHalf)) {
                if (cell.y < firstRow || cell.y >= endRow || !hasRoom(type, cell)) continue;
                const int worth = worthOf(site, cell) + random_.below(12);
                if (worth > bestWorth) std::tie(bestWorth, best) = std::pair(worth, cell);
            }
            if (bestWorth < 0) return;
            for (const IntVec2 cell : {best, mirrored(best)}) {
                const int color = grid_[cell].color;
                grid_.place(cell,
                            isOverlay(type) ? Cell{Simple, color, type} : Cell{type, type == ColorBucket ? color : 0});
            }
        }
    }

    // Specials keep apart, from each other and from their own reflections, so that there is always a bubble to pop
    // between them.
    bool hasRoom(BubbleType type, IntVec2 cell) const {
        const auto isBare = [this](IntVec2 other) {
            return grid_[other].isEmpty() || (grid_[other].isPlain() && grid_[other].overlay == None);
        };
        if (!grid_[cell].isPlain()) return false;
        if (type == Waterwheel && neighborCount(cell) < kSides) return false;
        return all_of(footprint(type, cell), [&](IntVec2 part) {
            const bool clearsMiddle = across(cell) == 0 || across(part) < -1;
            return isOnField(part) && clearsMiddle && isBare(part) && all_of(hex::neighbors(part), isBare);
        });
    }

    int neighborCount(IntVec2 cell) const {
        return static_cast<int>(
            count_if(hex::neighbors(cell), [this](IntVec2 next) { return !grid_[next].isEmpty(); }));
    }

    // 0 to about 24.
    int worthOf(Site site, IntVec2 cell) const {
        const int open = kSides - neighborCount(cell) - (cell.x == 0 ? 3 - 2 * hex::parity(cell.y) : 0);
        switch (site) {
            case Site::Buried: return 4 * neighborCount(cell);
            case Site::Edge: return open > 0 ? 20 : 0;
            case Site::Flank: return (open > 0 ? 10 : 0) - across(cell);
            case Site::Neck: break;
        }
        int narrowness = 0;
        for (int x = 0; x < hex::rowLength(cell.y); ++x) narrowness += grid_[{x, cell.y}].isEmpty();
        return (open > 0 ? 6 : 0) + (cell.y + 3 < grid_.rows() ? 2 * narrowness : 0);
    }

    const Brief& brief_;
    engine::Random& random_;
    Layout layout_;
    Grid& grid_ = layout_.grid;
    std::array<int, kColorCount> used_{};
};

}  // namespace

Layout generate(const Brief& brief) {
    engine::Random random(brief.seed);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Layout layout = Designer(brief, random).design();
        if (std::ssize(layout.grid.filled()) >= kFewestBubbles && findFault(layout).empty()) return layout;
    }
    throw std::runtime_error("no sound board comes of the shape " + std::string(brief.shape->name));
}

}  // namespace levels
