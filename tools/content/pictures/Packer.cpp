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

int longestSide(const Drawing* drawing) {
    return std::max(outerWidth(drawing), outerHeight(drawing));
}

void place(Page& page, const Drawing* drawing, int x, int y) {
    page.placements.push_back({drawing, x + kBorder, y + kBorder});
    page.width = std::max(page.width, x + outerWidth(drawing));
    page.height = std::max(page.height, y + outerHeight(drawing));
}

// Wide enough for each drawing, and for all of them to make about a square.
int pageWidth(const std::vector<const Drawing*>& drawings) {
    double area = 0;
    int widest = 0;
    for (const Drawing* drawing : drawings) {
        area += outerWidth(drawing) * outerHeight(drawing);
        widest = std::max(widest, outerWidth(drawing));
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * 1.25), widest, kPageSide);
}

// A page being filled from the top, which knows how far down each of its columns is taken.
class Skyline {
public:
    explicit Skyline(int width) : depths_(width) {}

    // Puts the drawing as high as it will go. False if there is no room.
    bool add(const Drawing* drawing) {
        const int width = outerWidth(drawing);
        int bestX = 0;
        int bestY = kPageSide;
        for (int x = 0; x + width <= std::ssize(depths_); ++x) {
            if (x > 0 && depths_[x] == depths_[x - 1]) continue;
            const int y = *std::max_element(depths_.begin() + x, depths_.begin() + x + width);
            if (y < bestY) std::tie(bestX, bestY) = std::pair(x, y);
        }
        if (bestY + outerHeight(drawing) > kPageSide) return false;
        std::fill_n(depths_.begin() + bestX, width, bestY + outerHeight(drawing));
        place(page_, drawing, bestX, bestY);
        return true;
    }

    const Page& page() const { return page_; }

private:
    std::vector<int> depths_;
    Page page_;
};

// Those with the longest side first, each on the first page that has room.
void packTogether(std::vector<const Drawing*> drawings, std::vector<Page>& pages) {
    std::ranges::stable_sort(drawings, std::greater(), longestSide);
    std::vector<Skyline> skylines;
    for (const Drawing* drawing : drawings) {
        if (std::ranges::none_of(skylines, [&](Skyline& skyline) { return skyline.add(drawing); })) {
            skylines.emplace_back(pageWidth(drawings)).add(drawing);
        }
    }
    for (const Skyline& skyline : skylines) pages.push_back(skyline.page());
}

bool isLarge(const Drawing* drawing) {
    return drawing->width * drawing->height > kLargeArea || longestSide(drawing) > kPageSide;
}

}  // namespace

std::vector<Page> pack(const std::vector<Drawing>& drawings) {
    std::map<float, std::vector<const Drawing*>> byDensity;
    std::vector<const Drawing*> large;
    for (const Drawing& drawing : drawings)
        (isLarge(&drawing) ? large : byDensity[drawing.density]).push_back(&drawing);

    std::vector<Page> pages;
    for (const auto& [density, group] : byDensity) packTogether(group, pages);
    std::ranges::stable_sort(pages, std::greater(), [](const Page& page) { return page.placements.size(); });
    for (const Drawing* drawing : large) place(pages.emplace_back(), drawing, 0, 0);
    return pages;
}

}  // namespace content::pictures
