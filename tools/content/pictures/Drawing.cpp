/*
 * Turns the declarations in source files into SVG documents with a size in pixels. Shared files go
 * into a library that the library of each source falls back on, so one source does not see the
 * tables or shapes of another. A declaration is read once for each of its repetitions, or once for
 * each flag file. The kinds differ in their cells and checks, but all go through one routine that
 * checks the size and expands the children.
 */
#include "tools/content/pictures/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/content/Sources.h"
#include "tools/content/pictures/Library.h"

namespace content::pictures {
namespace {

constexpr float kDefaultDensity = 1.5f;
constexpr int kLargestSide = 4096;  // Pixels, with the sheet's border: what every graphics chip takes.
// Where a side's size stops growing, far beyond the largest: it is refused all the same.
constexpr float kFarTooManyPixels = 1e15f;
// Set on the root element, so that shapes and text inherit it unless they set their own.
constexpr std::string_view kStyle =
    R"(stroke-linejoin="round" stroke-linecap="round" font-family="Dosis" font-weight="800" text-anchor="middle")";

// One repetition of a <picture>, <digits>, <font> or <flags>.
class Declaration {
public:
    Declaration(const Library& library, const Element& element, const Variables& variables)
        : library_(library), element_(element), variables_(variables) {}

    Drawing read() const {
        if (element_.is("picture")) return picture();
        if (element_.is("digits")) return digits();
        if (element_.is("font")) return font();
        element_.fail("expected <picture>, <digits>, <font>, <flags>, <table>, <shape> or <defs>");
    }

    // Of a <flags>: the drawing gives its name and size to one country's flag.
    Drawing flag(const std::filesystem::path& file) const {
        allowOnly({});
        // The children are still expanded and the size checked, but the SVG that they give is then
        // replaced by the file's text.
        Drawing drawing = draw(name(".png"), {""});
        drawing.svg = readFile(file);
        return drawing;
    }

private:
    Drawing picture() const {
        allowOnly({"slices"});
        Drawing drawing = draw(name(".png"), {""});
        if (has("slices")) {
            const auto& slices = drawing.slices = element_.numbers("slices", variables_, 4, 4);
            const std::vector<float> size = pair("size");
            // In points: with a width of 100, left 40 and right 60 are refused, since nothing is
            // left between them.
            if (std::ranges::min(slices) < 0 || slices[0] + slices[2] >= size[0] || slices[1] + slices[3] >= size[1]) {
                element_.fail("the slices (left top right bottom) leave no middle");
            }
        }
        return drawing;
    }

    Drawing digits() const {
        allowOnly({"dot", "slash", "zero"});
        // The cells follow the ASCII order of their characters, from '.' (46) to '9' (57), so a
        // character's cell is its code less 46: '7' is 55 and stands in cell 9. The attributes
        // change what is drawn in a cell, not its place.
        std::vector<std::string> cells = {text("dot", "."), text("slash", "/"), text("zero", "0")};
        for (int digit = 1; digit <= 9; ++digit) cells.push_back(std::to_string(digit));
        return draw(name(".png"), cells);
    }

    // The glyphs are a picture like any other, named as the font is; the ".fnt" measures them in points.
    Drawing font() const {
        allowOnly({"chars", "advance", "zero"});
        const std::string chars = text("chars", "0123456789");
        // One byte makes one glyph, so a UTF-8 letter beyond ASCII, whose bytes are above '~', is
        // refused.
        if (chars.empty() || std::ranges::any_of(chars, [](unsigned char c) { return c < ' ' || c > '~'; })) {
            element_.fail("chars must be printable ASCII");
        }
        std::vector<std::string> cells;
        for (const char c : chars) cells.push_back(c == '0' ? text("zero", "0") : std::string(1, c));
        const std::filesystem::path glyphs = std::filesystem::path(name(".fnt")).replace_extension(".png");
        Drawing drawing = draw(glyphs, cells);

        // Worked back from the pixels, so that the measures fit the picture after rounding: a
        // width of 10.1 at density 1.5 is 15.15, drawn as 15 pixels, which is 10 points.
        const float width = drawing.width / drawing.density / cells.size();
        const float height = drawing.height / drawing.density;
        const float advance = number("advance", width);
        drawing.fontName = name(".fnt");
        drawing.fontText = fmt::format("common lineHeight={0:g} base={0:g} pages=1\npage id=0 file=\"{1}\"\n", height,
                                       glyphs.filename().string());
        for (size_t i = 0; i < chars.size(); ++i) {
            // The offset centres the cell in its advance: width 20 and advance 16 give -2, so
            // neighbouring cells overlap by 4 points. Without an advance it is 0.
            drawing.fontText +=
                fmt::format("char id={} x={:g} y=0 width={:g} height={:g} xoffset={:g} yoffset=0 xadvance={:g}\n",
                            int{chars[i]}, i * width, width, height, (advance - width) / 2, advance);
        }
        return drawing;
    }

    // Draws the element's children once for each cell, side by side, with the cell's text as {char}.
    Drawing draw(const std::string& name, const std::vector<std::string>& cells) const {
        const std::vector<float> size = pair("size");
        // The point that the children see as (0, 0). A size of 40 by 20 without an origin gives
        // the viewBox -20 -10 40 20, with zero in the middle.
        const std::vector<float> origin = has("origin") ? pair("origin") : std::vector{size[0] / 2, size[1] / 2};
        Drawing drawing{name, element_.file->path(), element_.line()};
        drawing.density = number("density", kDefaultDensity);
        // Measured in wide numbers and checked before they become ints, so that no size is too large to be refused.
        const auto pixels = [&](float points) {
            return std::lround(std::clamp(points * drawing.density, -1.0f, kFarTooManyPixels));
        };
        // Rounded before it is multiplied, so that cells are equal and start on whole pixels: 12
        // cells of 15.15 pixels make 180, not 182.
        const long cellWidth = pixels(size[0]);
        const long width = cellWidth * std::ssize(cells);
        const long height = pixels(size[1]);
        // The border on both sides leaves 4096 - 4 = 4092 pixels. A cell that rounds to 0 is
        // refused here as well.
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide - 2 * kBorder) {
            element_.fail(
                fmt::format("{} by {} pixels do not make a texture; change the size or the density", width, height));
        }
        drawing.width = static_cast<int>(width);
        drawing.height = static_cast<int>(height);

        Fragment body;
        Variables variables = variables_;
        for (size_t i = 0; i < cells.size(); ++i) {
            variables["char"] = cells[i];
            // Rounding can change a cell's proportions a little, so the points are stretched to
            // fill it instead of leaving a margin. The nested element also clips what reaches
            // beyond its cell.
            body.svg +=
                fmt::format(R"(<svg x="{}" width="{}" height="{}" viewBox="{} {} {} {}" {}>)", i * cellWidth, cellWidth,
                            drawing.height, -origin[0], -origin[1], size[0], size[1], R"(preserveAspectRatio="none")");
            library_.expandChildren(element_, variables, body);
            body.svg += "</svg>";
        }
        // The cells share one fragment, so a definition that several of them use is written once.
        drawing.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" {}>{}</svg>)",
                                  drawing.width, drawing.height, kStyle, library_.withDefinitions(std::move(body)));
        return drawing;
    }

    // Besides the attributes that every declaration takes.
    void allowOnly(std::vector<std::string_view> names) const {
        names.insert(names.end(), {"name", "size", "origin", "density", "each"});
        for (const pugi::xml_attribute attribute : element_.node.attributes()) {
            if (std::ranges::count(names, attribute.name()) == 0) {
                element_.fail(fmt::format("<{}> takes no {}", element_.node.name(), attribute.name()));
            }
        }
    }

    std::string name(std::string_view extension) const {
        const std::string name = text("name", "");
        if (!name.ends_with(extension)) element_.fail(fmt::format("the name must end in {}", extension));
        return std::string(shortName(name));
    }

    bool has(const char* name) const { return element_.node.attribute(name); }
    std::vector<float> pair(const char* name) const { return element_.numbers(name, variables_, 2, 2); }
    float number(const char* name, float otherwise) const {
        return has(name) ? element_.numbers(name, variables_, 1, 1)[0] : otherwise;
    }
    // The fallback serves a missing attribute; an empty one counts as given, which is why the font
    // checks for empty chars.
    std::string text(const char* name, const char* otherwise) const {
        return has(name) ? element_.attribute(name, variables_) : otherwise;
    }

    // References, not copies: the object must not outlive what it was made from.
    const Library& library_;
    const Element& element_;
    const Variables& variables_;
};

// A drawing for each two-letter file of the system's flag collection, with those letters in capitals as {country}.
void readFlags(const Library& library, const Element& element, std::vector<Drawing>& drawings) {
    for (const auto& file : listFiles(PIPWICK_FLAGS, ".svg")) {
        std::string country = file.stem();
        if (country.size() != 2) continue;
        for (char& letter : country) letter = static_cast<char>(std::toupper(letter));
        // The temporary variables last until the end of this statement, so flag can still read
        // them.
        drawings.push_back(Declaration(library, element, {{"country", country}}).flag(file));
    }
}

}  // namespace

std::vector<Drawing> readDrawings(const std::vector<std::filesystem::path>& sources,
                                  const std::vector<std::filesystem::path>& shared) {
    const Library common(shared);
    for (const Element& element : common.drawings()) element.fail("shared files hold only tables, shapes and defs");
    std::vector<Drawing> drawings;
    for (const auto& source : sources) {
        const Library library({source}, &common);
        for (const Element& element : library.drawings()) {
            if (element.is("flags")) {
                readFlags(library, element, drawings);
                continue;
            }
            // Without an "each" there is one repetition, with no variables. The drawings hold
            // their own strings, so they may outlive the library.
            for (const Variables& variables : library.repetitions(element, {})) {
                drawings.push_back(Declaration(library, element, variables).read());
            }
        }
    }
    return drawings;
}

}  // namespace content::pictures
