/*
 * Builds one image out of many drawings. Copies of the drawings are resized, given places in rows,
 * and blended over a backdrop, itself rendered from a single SVG with the tiles, slice lines and
 * labels. The backdrop has to be finished first, because the drawings go into the same pixels. The
 * places point to the resized copies, so those copies live until the sheet is done.
 */
#include "tools/content/pictures/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/content/Sources.h"
#include "tools/content/pictures/Packer.h"

namespace content::pictures {
namespace {

// Pixels.
constexpr int kRowWidth = 1400;
constexpr int kGap = 10;
constexpr int kLabelHeight = 18;
constexpr int kLetterWidth = 7;

std::string label(const Drawing& drawing) {
    return std::filesystem::path(drawing.name).stem();
}

// Each drawing at the sheet's own density, so that all are to scale.
std::vector<Drawing> zoomed(std::vector<Drawing> drawings, float zoom) {
    for (Drawing& drawing : drawings) {
        // 150 pixels at density 1.5 and zoom 2 become 200. Slices stay in points and are zoomed
        // where they are drawn.
        drawing.width = std::ceil(drawing.width / drawing.density * zoom);
        drawing.height = std::ceil(drawing.height / drawing.density * zoom);
    }
    return drawings;
}

Page layOut(const std::vector<Drawing>& drawings) {
    Page page{kGap, kGap};
    int x = kGap;
    int y = kGap;
    for (const Drawing& drawing : drawings) {
        const int width = std::max(drawing.width, static_cast<int>(label(drawing).size()) * kLetterWidth) + kGap;
        // The first tile of a row stays there even if it is wider than the row; wrapping it would
        // not make room.
        if (x > kGap && x + width > kRowWidth) {
            x = kGap;
            // The height so far includes the label and gap of the lowest tile: a first row 50
            // pixels high puts the next at 10 + 50 + 18 + 10 = 88.
            y = page.height;
        }
        page.placements.push_back({&drawing, x, y});
        x += width;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + drawing.height + kLabelHeight + kGap);
    }
    return page;
}

std::string tile(const Drawing& drawing, float zoom) {
    std::string svg = fmt::format(R"(<rect width="{}" height="{}" fill="#8497ab"/><text y="{}">{}</text>)",
                                  drawing.width, drawing.height, drawing.height + 14, label(drawing));
    if (const auto& slices = drawing.slices; !slices.empty()) {
        svg += fmt::format(R"(<path d="M{0} -5v5M{2} -5v5M-5 {1}h5M-5 {3}h5" stroke="#ff0" stroke-width="2"/>)",
                           slices[0] * zoom, slices[1] * zoom, drawing.width - slices[2] * zoom,
                           drawing.height - slices[3] * zoom);
    }
    return svg;
}

Image backdrop(const Page& page, float zoom) {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" fill="#fff" font-family="DejaVu Sans")"
        R"( font-size="12"><rect width="{0}" height="{1}" fill="#55657a"/>)",
        page.width, page.height);
    for (const auto& [drawing, x, y] : page.placements) {
        svg += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, y, tile(*drawing, zoom));
    }
    return Image(Drawing{.width = page.width, .height = page.height, .svg = svg + "</svg>"});
}

}  // namespace

Image contactSheet(const std::vector<Drawing>& drawings, float zoom) {
    const std::vector<Drawing> scaled = zoomed(drawings, zoom);
    const Page page = layOut(scaled);
    Image sheet = backdrop(page, zoom);
    parallelFor(scaled.size(), [&](size_t i) {
        // Places are in the order of the drawings, so i fits both. Tiles do not overlap, so the
        // calls write to separate pixels.
        const auto& [drawing, x, y] = page.placements[i];
        sheet.blend(Image(*drawing), x, y);
    });
    return sheet;
}

}  // namespace content::pictures
