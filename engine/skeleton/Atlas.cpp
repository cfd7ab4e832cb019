/*
 * Turns the text of an atlas into named regions and maps points of the original pictures onto
 * their texture pages. The text is first cut into blocks; load() walks these in order, remembers
 * the page read last, and gives each region that page and its size. One page or region that cannot
 * be read fails the whole load. Afterwards keptPart() and uvAt() work from the stored region
 * alone, allowing for what the packer trimmed and turned.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/base/Files.h"

namespace engine::skeleton {
namespace {

// A line with a name, and the "key: value" lines below it. The first one after a blank line is a page.
struct Block {
    std::string name;
    bool isPage = false;
    StringMap<std::string> fields;

    std::string_view operator[](std::string_view key) const {
        const auto found = fields.find(key);
        return found == fields.end() ? std::string_view() : found->second;
    }
};

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For text of nothing but blanks both searches give npos: min() then drops the whole text, and
    // npos + 1 wraps round to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<Block> splitBlocks(const std::string& text) {
    std::vector<Block> blocks;
    std::istringstream lines(text);
    bool afterBlank = true;
    for (std::string raw; std::getline(lines, raw);) {
        const std::string_view line = trim(raw);
        const size_t colon = line.find(':');
        // A colon makes a field only below a line that is not blank, so a page's name may contain
        // one. Because afterBlank starts out true, the first name is a page, and back() is not
        // reached before a block exists.
        if (colon != line.npos && !afterBlank) {
            blocks.back().fields.emplace(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
        } else if (!line.empty()) {
            blocks.push_back({std::string(line), afterBlank, {}});
        }
        afterBlank = line.empty();
    }
    return blocks;
}

std::optional<int> toInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text: "12px" stops short of the end and gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Vec2> toPair(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const auto x = toInt(trim(text.substr(0, comma)));
    const auto y = toInt(trim(text.substr(comma + 1)));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

bool hasArea(Vec2 size) {
    return size.x > 0 && size.y > 0;
}

std::optional<AtlasRegion> readRegion(const Block& block, Texture& page, Vec2 pageSize) {
    const auto corner = toPair(block["xy"]);
    const auto size = toPair(block["size"]);
    if (!corner || !size || !hasArea(*size)) return std::nullopt;
    const auto fullSize = toPair(block["orig"]);
    return AtlasRegion{.texture = &page,
                       .pageSize = pageSize,
                       .corner = *corner,
                       .size = *size,
                       .fullSize = fullSize && hasArea(*fullSize) ? *fullSize : *size,
                       .offset = toPair(block["offset"]).value_or(Vec2()),
                       .rotated = block["rotate"] == "true" || block["rotate"] == "90"};
}

}  // namespace

Vec2 AtlasRegion::uvAt(Vec2 fraction) const {
    // The offset counts from the bottom but the fraction from the top. With fullSize (100, 80),
    // size (60, 50) and offset (10, 20), 10 rows are trimmed at the top, so the fraction (0.5,
    // 0.5) is (40, 30) in the upright trimmed picture. If rotated, that becomes (30, 20) from the
    // corner.
    const float trimmedAtTop = fullSize.y - size.y - offset.y;
    const Vec2 upright(fraction.x * fullSize.x - offset.x, fraction.y * fullSize.y - trimmedAtTop);
    const Vec2 pixel = corner + (rotated ? Vec2(upright.y, size.x - upright.x) : upright);
    return {pixel.x / pageSize.x, pixel.y / pageSize.y};
}

Rect AtlasRegion::keptPart() const {
    return {{offset.x / fullSize.x, offset.y / fullSize.y}, {size.x / fullSize.x, size.y / fullSize.y}};
}

std::optional<Atlas> Atlas::load(std::string_view file) {
    const std::string folder(file.substr(0, file.rfind('/') + 1));
    Atlas atlas;
    Texture* page = nullptr;
    Vec2 pageSize;
    for (const Block& block : splitBlocks(files::read(file).value_or(""))) {
        if (block.isPage) {
            page = Texture::load(folder + block.name);
            if (!page) return std::nullopt;
            const auto stated = toPair(block["size"]);
            // Regions are divided by the stated size where there is one, so a texture stored at
            // half that size still gets the right fractions.
            pageSize = stated && hasArea(*stated) ? *stated : Vec2(page->getWidth(), page->getHeight());
        } else if (const auto region = readRegion(block, *page, pageSize)) {
            atlas.regions_.emplace(block.name, *region);
        } else {
            return std::nullopt;
        }
    }
    return page ? std::optional(std::move(atlas)) : std::nullopt;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace engine::skeleton
