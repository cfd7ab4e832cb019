#include "tools/content/pictures/Packer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace content::pictures {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargeArea = 800 * 800;  // Pixels. Such a picture should not stay loaded for the sake of its neighbours.

int outerWidth(const Drawing* drawing) {
    return drawing->width + 2 * kBorder;
}

int outerHeight(const Drawing* drawing) {
    return drawing->height + 2 * kBorder;
}

void place(Page& page, const Drawing* drawing, int x, int y) {
    page.placements.push_back({drawing, x + kBorder, y + kBorder});
    page.width = std::max(page.width, x + outerWidth(drawing));
    page.height = std::max(page.height, y + outerHeight(drawing));
}

// Wide enough for each drawing, and for all of them to make about a square.
int shelfWidth(const std::vector<const Drawing*>& drawings) {
    double area = 0;
    int widest = 0;
    for (const Drawing* drawing : drawings) {
        area += outerWidth(drawing) * outerHeight(drawing);
        widest = std::max(widest, outerWidth(drawing));
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * 1.25), widest, kPageSide);
}

// Tallest first, each on the first shelf that has room.
void packShelves(std::vector<const Drawing*> drawings, std::vector<Page>& pages) {
    struct Shelf {
        size_t page;
        int y;
        int used = 0;
    };
    std::ranges::stable_sort(drawings, std::greater(), outerHeight);
    const int width = shelfWidth(drawings);
    std::vector<Shelf> shelves;
    for (const Drawing* drawing : drawings) {
        auto shelf =
            std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + outerWidth(drawing) <= width; });
        if (shelf == shelves.end()) {
            if (shelves.empty() || pages.back().height + outerHeight(drawing) > kPageSide) pages.emplace_back();
            shelf = shelves.insert(shelf, {pages.size() - 1, pages.back().height});
        }
        place(pages[shelf->page], drawing, shelf->used, shelf->y);
        shelf->used += outerWidth(drawing);
    }
}

bool isLarge(const Drawing* drawing) {
    return drawing->width * drawing->height > kLargeArea ||
           std::max(outerWidth(drawing), outerHeight(drawing)) > kPageSide;
}

}  // namespace

std::vector<Page> pack(const std::vector<Drawing>& drawings) {
    std::map<float, std::vector<const Drawing*>, std::greater<>> byDensity;
    std::vector<const Drawing*> large;
    for (const Drawing& drawing : drawings)
        (isLarge(&drawing) ? large : byDensity[drawing.density]).push_back(&drawing);

    std::vector<Page> pages;
    for (const auto& [density, group] : byDensity) packShelves(group, pages);
    for (const Drawing* drawing : large) place(pages.emplace_back(), drawing, 0, 0);
    return pages;
}

}  // namespace content::pictures
